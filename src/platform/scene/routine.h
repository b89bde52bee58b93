#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace qw {

// What a routine can wait for. No wait for time ends in the frame in which it began.

/// Game time, which follows the time scale.
struct Seconds {
    float value;
};
struct RealSeconds {
    float value;
};
struct NextFrame {};
struct NextPhysicsStep {};

/// Names a started routine, so that it can be stopped. Harmless to use after the routine has ended.
class RoutineHandle {
public:
    bool IsRunning() const;
    /// A routine that is stopped from inside its own step goes on to its next wait, and ends there.
    void Stop() const;

private:
    friend class Scheduler;

    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

/// Timed behaviour, written as a coroutine and run by `Component::StartRoutine`. A routine can also `co_await`
/// another, which then runs as a part of it. Take arguments by value: a reference will not outlive the first wait.
/// Choose between inner routines with `if`: GCC 12 frees the result of `co_await (c ? A() : B())` twice.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Wait : std::suspend_always {
        enum class Kind { GameTime, RealTime, Frame, PhysicsStep } kind;
        float seconds = 0.0f;

        void await_suspend(Frame frame) const;
    };

    /// Runs an inner routine in the outer one's slot.
    struct Enter : std::suspend_always {
        Frame inner;

        Frame await_suspend(Frame outer) const;
    };

    /// Goes back to the outer routine, if there is one.
    struct Leave : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
    };

    struct promise_type {
        uint32_t slot = 0;
        Frame outer;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Leave final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { throw; }

        Wait await_transform(Seconds wait) const { return {{}, Wait::Kind::GameTime, wait.value}; }
        Wait await_transform(RealSeconds wait) const { return {{}, Wait::Kind::RealTime, wait.value}; }
        Wait await_transform(NextFrame) const { return {{}, Wait::Kind::Frame}; }
        Wait await_transform(NextPhysicsStep) const { return {{}, Wait::Kind::PhysicsStep}; }
        Enter await_transform(Routine&& inner) const { return {{}, inner.frame_}; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine()
    {
        if (frame_)
            frame_.destroy();
    }

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// Waits in steps of `step` until `timer` runs out, and leaves it at 0. The timer may be raised meanwhile; it is a
/// field of the owner, which outlives the routine.
Routine CountDown(float& timer, float step);

} // namespace qw
