/*
 * Runs the coroutines and delayed calls that components own, on the world's clock. Start resumes a
 * routine up to its first wait; Park files that wait by kind, and ResumeAfterPhysicsStep or
 * ResumeDue later hands it to Step. A routine and those it awaits share one slot, whose
 * `innermost` is the frame to resume. Stopping raises the slot's generation, so waits already
 * filed are not searched for but ignored when their turn comes.
 */
#include "platform/scene/scheduler.h"

#include "platform/scene/component.h"
#include "platform/scene/world.h"

#include <algorithm>

namespace qw {
namespace {

// Forgives the rounding of float durations, so that 0.1 s is six frames and never seven.
constexpr double kTimeTolerance = 1e-5;

Scheduler& CurrentScheduler()
{
    return World::Current().Routines();
}

} // namespace

bool RoutineHandle::IsRunning() const
{
    return CurrentScheduler().IsRunning(*this);
}
void RoutineHandle::Stop() const
{
    CurrentScheduler().Stop(*this);
}

void Routine::Wait::await_suspend(Frame frame) const
{
    CurrentScheduler().Park(frame, *this);
}

// The inner routine takes over the slot, so that its waits are parked for the same handle.
// Returning its frame passes control straight to it.
Routine::Frame Routine::Enter::await_suspend(Frame outer) const
{
    inner.promise().slot = outer.promise().slot;
    inner.promise().outer = outer;
    return inner;
}

// A finished inner routine continues the one that awaited it. The outermost has none, and the
// empty coroutine returns control to Step.
std::coroutine_handle<> Routine::Leave::await_suspend(Frame frame) const noexcept
{
    if (const Frame outer = frame.promise().outer)
        return outer;
    return std::noop_coroutine();
}

// The timer is read again after each wait, so others may change it meanwhile, and it must outlive
// the routine. From 1.0 in steps of 0.3 it takes four waits, to -0.2, and is then set to 0. The
// step must be above zero for the loop to end.
Routine CountDown(float& timer, float step)
{
    while (timer > 0) {
        co_await Seconds{step};
        timer -= step;
    }
    timer = 0;
}

// With an inactive owner nothing runs and the handle is empty. Otherwise the slot is filled
// completely before Step, because the first step may already park, stop or finish the routine; the
// handle returned may thus be over already.
RoutineHandle Scheduler::Start(Component& owner, Routine routine)
{
    if (!owner.IsActive())
        return {};
    if (freeSlots_.empty()) {
        freeSlots_.push_back(static_cast<uint32_t>(running_.size()));
        running_.emplace_back();
    }
    RoutineHandle handle;
    handle.slot_ = freeSlots_.back();
    freeSlots_.pop_back();

    Running& running = running_[handle.slot_];
    handle.generation_ = running.generation;
    routine.frame_.promise().slot = handle.slot_;
    running.innermost = routine.frame_;
    running.routine = std::move(routine);
    running.owner = &owner;
    owner.routines_.push_back(handle);
    Step(handle);
    return handle;
}

bool Scheduler::IsRunning(RoutineHandle handle) const
{
    return handle.slot_ < running_.size() && running_[handle.slot_].generation == handle.generation_;
}

// A routine that stops itself is still executing, so its frame cannot be destroyed yet. Clearing
// the owner marks it, and Step releases the slot once control is back. Until then the slot is not
// reused.
void Scheduler::Stop(RoutineHandle handle)
{
    if (!IsRunning(handle))
        return;
    Running& running = running_[handle.slot_];
    std::erase_if(running.owner->routines_, [&](RoutineHandle owned) { return owned.slot_ == handle.slot_; });
    running.owner = nullptr;
    ++running.generation;
    if (!running.inStep)
        Release(handle.slot_);
}

void Scheduler::StopAll(Component& owner)
{
    // Ends because Stop takes each handle off the owner's list.
    while (!owner.routines_.empty())
        Stop(owner.routines_.back());
}

void Scheduler::Release(uint32_t slot)
{
    running_[slot].routine = {};
    freeSlots_.push_back(slot);
}

void Scheduler::Step(RoutineHandle handle)
{
    if (!IsRunning(handle))
        return;
    Running& running = running_[handle.slot_];
    running.inStep = true;
    running.innermost.resume();
    running.inStep = false;
    // No owner means that it was stopped during this step. Completion is asked of the outermost
    // frame, as `innermost` may still point to an inner routine that has finished.
    if (!running.owner)
        Release(handle.slot_);
    else if (running.routine.frame_.done())
        Stop(handle);
}

void Scheduler::Park(Routine::Frame frame, const Routine::Wait& wait)
{
    Running& running = running_[frame.promise().slot];
    // Stopped during its own step: no wait is filed, and Step releases it.
    if (!running.owner)
        return;
    running.innermost = frame;

    Waiting waiting{.order = nextOrder_++};
    waiting.routine.slot_ = frame.promise().slot;
    waiting.routine.generation_ = running.generation;
    if (wait.kind == Routine::Wait::Kind::PhysicsStep) {
        nextPhysicsStep_.push_back(waiting);
        return;
    }
    const double now = wait.kind == Routine::Wait::Kind::RealTime ? clock_.realNow : clock_.now;
    // Negative durations count as zero.
    waiting.due = now + (wait.seconds > 0.0f ? wait.seconds : 0.0f);
    // Must come before the new wait is added, so that `fresh_` holds waits of a single frame only.
    AdmitWaitsOfEarlierFrames();
    fresh_.emplace_back(wait.kind, waiting);
}

// Keeps a wait from ending in the frame in which it began, even one of 0 seconds: parked in frame
// 10, it stays in `fresh_` until the first call in a later frame. Timed waits then go into heaps
// with the earliest in front.
void Scheduler::AdmitWaitsOfEarlierFrames()
{
    if (std::exchange(freshFrame_, clock_.frame) == clock_.frame)
        return;
    for (const auto& [kind, waiting] : fresh_) {
        if (kind == Routine::Wait::Kind::Frame) {
            nextFrame_.push_back(waiting);
            continue;
        }
        std::vector<Waiting>& heap = kind == Routine::Wait::Kind::GameTime ? gameTimeHeap_ : realTimeHeap_;
        heap.push_back(waiting);
        std::ranges::push_heap(heap, std::greater<>{});
    }
    fresh_.clear();
}

void Scheduler::TakeDue(std::vector<Waiting>& heap, double now, std::vector<Waiting>& due)
{
    // With a tolerance of 0.00001, a wait due at 2.000004 is taken at 2.0.
    while (!heap.empty() && heap.front().due <= now + kTimeTolerance) {
        std::ranges::pop_heap(heap, std::greater<>{});
        due.push_back(heap.back());
        heap.pop_back();
    }
}

void Scheduler::StepAll(std::vector<Waiting>& waiting)
{
    stepping_.clear();
    // Swapped out first, so that waits parked during these steps land in the emptied list and are
    // left for the next round.
    stepping_.swap(waiting);
    for (const Waiting& next : stepping_)
        Step(next.routine);
}

void Scheduler::ResumeAfterPhysicsStep()
{
    StepAll(nextPhysicsStep_);
}

void Scheduler::ResumeDue()
{
    // Frame waits come first, then game time, then real time, all stepped as one list.
    AdmitWaitsOfEarlierFrames();
    TakeDue(gameTimeHeap_, clock_.now, nextFrame_);
    TakeDue(realTimeHeap_, clock_.realNow, nextFrame_);
    StepAll(nextFrame_);
}

void Scheduler::CallLater(Component& owner, std::string name, float delay, std::function<void()> call)
{
    calls_.push_back({&owner, std::move(name), clock_.now + (delay > 0.0f ? delay : 0.0f), std::move(call)});
}

void Scheduler::CancelCalls(const Component& owner, std::string_view name)
{
    // Cleared, not erased, because a delayed call may cancel others while MakeDueCalls is walking
    // the list. An empty name matches all calls of the owner.
    for (DelayedCall& delayed : calls_)
        if (delayed.owner == &owner && (name.empty() || delayed.name == name))
            delayed.call = nullptr;
}

// Due calls run in the order they were added, not by due time. Calls added meanwhile lie beyond
// the fixed count and wait for the next pass, even with no delay.
void Scheduler::MakeDueCalls()
{
    for (size_t i = 0, count = calls_.size(); i < count; ++i) {
        if (!calls_[i].call || calls_[i].due > clock_.now + kTimeTolerance)
            continue;
        // Moved out before it runs, since the call may add others and so reallocate the list. The
        // null left behind marks the entry for removal below, even if the owner's state means that
        // it is dropped without being made.
        const std::function<void()> call = std::exchange(calls_[i].call, nullptr);
        if (OutlastsDeactivation(calls_[i].owner))
            call();
    }
    std::erase_if(calls_, [](const DelayedCall& delayed) { return !delayed.call; });
}

} // namespace qw
