#pragma once

#include "platform/scene/clock.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace qw {

class Component;

/// Runs a world's routines and delayed calls. Those that wait for a time lie in heaps, so waiting costs nothing.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    RoutineHandle Start(Component& owner, Routine routine);
    bool IsRunning(RoutineHandle handle) const;
    void Stop(RoutineHandle handle);
    void StopAll(Component& owner);
    void Park(Routine::Frame frame, const Routine::Wait& wait);

    void CallLater(Component& owner, std::string name, float delay, std::function<void()> call);
    /// An empty name cancels all of the owner's calls.
    void CancelCalls(const Component& owner, std::string_view name);

    void ResumeAfterPhysicsStep();
    void ResumeDue();
    /// Makes the delayed calls that are due, but none that these ask for in turn.
    void MakeDueCalls();

private:
    struct Running {
        Routine routine;
        Routine::Frame innermost;
        Component* owner = nullptr; ///< None once stopped.
        uint32_t generation = 1;
        bool inStep = false;
    };

    struct Waiting {
        RoutineHandle routine;
        double due = 0.0;
        uint64_t order = 0;

        bool operator>(const Waiting& other) const { return due != other.due ? due > other.due : order > other.order; }
    };

    struct DelayedCall {
        Handle<Component> owner;
        std::string name;
        double due;
        std::function<void()> call; ///< Empty once made or cancelled.
    };

    void Step(RoutineHandle handle);
    void StepAll(std::vector<Waiting>& waiting);
    void Release(uint32_t slot);
    void AdmitWaitsOfEarlierFrames();
    static void TakeDue(std::vector<Waiting>& heap, double now, std::vector<Waiting>& due);

    const Clock& clock_;
    std::deque<Running> running_;
    std::vector<uint32_t> freeSlots_;
    uint64_t nextOrder_ = 0;

    // Waits stay apart for the rest of the frame in which they began.
    std::vector<std::pair<Routine::Wait::Kind, Waiting>> fresh_;
    uint64_t freshFrame_ = 0;

    std::vector<Waiting> gameTimeHeap_, realTimeHeap_, nextFrame_, nextPhysicsStep_, stepping_;
    std::vector<DelayedCall> calls_;
};

} // namespace qw
