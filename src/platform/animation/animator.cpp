/*
 * Plays clips on scene objects and moves between the states of a controller. The Animators system
 * lists enabled animators and advances each live one once per run; a second system, in the layout
 * phase, gives a first pose to those that came too late. Advance picks a state from the bools and
 * triggers, moves through the clip, sends its events and finally poses the puppet. All of these
 * steps share playback_, which Restart clears as a whole. Event handlers may disable or restart
 * the animator in the middle of an advance, so PlayUntil reports whether it is still safe to go
 * on.
 */
#include "platform/animation/animator.h"

#include "platform/animation/clip_library.h"
#include "platform/animation/puppet.h"
#include "platform/base/log.h"
#include "platform/content/describe.h"
#include "platform/scene/world.h"

#include <fmt/format.h>

#include <bit>

namespace qw {
namespace {

using Cause = Controller::State::Cause;

// Steps of the golden ratio spread any number of phases evenly.
constexpr float kStaggerStep = 0.618034f;
// Bounds the work of a frame whatever the speed.
constexpr float kLongestAdvance = 60.0f;

// The nearest object, from the animator's upwards, that has the event's operation.
SceneObject& ReceiverOf(const ClipEvent& event, SceneObject& animated)
{
    // Validate calls this only for the error it throws, while PlayUntil needs the object it
    // returns.
    for (SceneObject* object = &animated; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (const OperationInfo* operation = component->Type().FindOperation(event.operation)) {
                operation->Check(event.arguments);
                return *object;
            }
        }
    }
    throw ContentError(fmt::format("\"{}\" has no such operation", animated.Path()));
}

} // namespace

/// Runs a world's live animators, in the order in which they were enabled.
class Animators : public System {
public:
    // The second system refers back to this one, so both work on the same list.
    Animators() : System(Phase::Clips) { World::Current().Provide<Latecomers>(std::make_unique<Latecomers>(*this)); }

    void Add(Animator& animator)
    {
        // The flag outlasts a disabling until the next Run, so an animator switched off and on
        // again in between keeps its single entry and its place.
        if (!std::exchange(animator.listed_, true))
            listed_.emplace_back(&animator);
    }

    // Starting from 0 this yields about 0.618, 0.236 and 0.854. OnEnable reads a phase of 0 as
    // none taken yet.
    float NextPhase() { return lastPhase_ = std::fmod(lastPhase_ + kStaggerStep, 1.0f); }

    void Run() override
    {
        // The assignment inside the condition clears listed_ for each animator that is dropped,
        // without which Add would never list it again.
        std::erase_if(listed_,
                      [](Animator* animator) { return !animator || !(animator->listed_ = animator->IsLive()); });
        // The count is taken beforehand, so animators that an event enables during the loop wait
        // for the next run. Indexes are used because Add may reallocate the list meanwhile.
        for (size_t i = 0, count = listed_.size(); i < count; ++i)
            if (Animator* animator = listed_[i]; animator->IsLive())
                animator->Advance((animator->realTime ? Time::RealDelta() : Time::Delta()) * animator->speed);
    }

private:
    /// Gives a first pose to what was shown after the clips had run, so that it is never drawn at rest.
    struct Latecomers : System {
        explicit Latecomers(Animators& animators) : System(Phase::Layout), animators(animators) {}
        void Run() override { animators.PoseLatecomers(); }

        Animators& animators;
    };

    void PoseLatecomers()
    {
        for (size_t i = 0; i < listed_.size(); ++i)
            if (Animator* animator = listed_[i]; animator && animator->IsLive() && !animator->playback_.begun)
                animator->Advance(0.0f);
    }

    std::vector<Handle<Animator>> listed_;
    float lastPhase_ = 0.0f;
};

QW_DESCRIBE(Animator)
{
    QW_FIELDS(clip, controller, swap, speed, realTime, phase, stagger);
    QW_OPERATIONS(SetBool, GetBool, SetTrigger, Restart, StateName, Deactivate);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Validate() const
{
    Expect(clip.empty() != controller.empty(), "either a clip or a controller");
    Expect(swap.empty() || clip.empty(), "a controller to swap clips in");
    Expect(speed >= 0.0f && phase >= 0.0f, "no speed or phase below 0");
    const Controller& found = FindController();
    // Not used again: building the puppet is itself the test of the rig against the controller.
    const Puppet fitsTheRig(Object(), found);
    for (const Controller::State& state : found.states)
        for (const ClipEvent& event : state.clip->events)
            Locating(event.where, event.operation, [&] { ReceiverOf(event, Object()); });
}

const Controller& Animator::FindController() const
{
    ClipLibrary& library = ClipLibrary::Current();
    return clip.empty() ? library.ControllerNamed(controller, swap) : library.ControllerOfClip(clip);
}

void Animator::OnEnable()
{
    Animators& animators = World::Current().Use<Animators>();
    animators.Add(*this);
    // Taken once and then kept, so enabling the animator again does not shift it against its
    // neighbours.
    if (stagger && ownPhase_ == 0.0f)
        ownPhase_ = animators.NextPhase();
    Prepare();
}

void Animator::OnDisable()
{
    Prepare();
}

// A disabled animator is not told of deactivation, so every use first looks whether there has been one.
void Animator::Prepare()
{
    // Being outside the life recorded in life_ means a deactivation since the last use, so
    // playback is forgotten once. While the object is hidden life_ is then empty, which keeps
    // later calls from wiping parameters set in the meantime.
    if (life_ && !life_.InSameLife())
        Restart();
    life_ = IsActive() ? this : nullptr;
    if (!controller_ && !(clip.empty() && controller.empty()))
        controller_ = &FindController();
}

void Animator::Restart()
{
    playback_ = {};
    life_ = IsActive() ? this : nullptr;
    if (puppet_)
        puppet_->Rest();
}

uint32_t Animator::ParameterBit(std::string_view name)
{
    Prepare();
    // Returns 0 for an object hidden in an inactive pool, as for an unknown name, and a 0 bit
    // changes no parameter. Otherwise the state at index 3 gives the bit 8.
    if (!controller_ || (!IsActive() && Object().IsPooled() && !Object().PooledRoot()->IsActive()))
        return 0;
    const std::optional<size_t> state = controller_->Find(name);
    return state ? 1u << *state : 0;
}

void Animator::SetBool(std::string_view name, bool value)
{
    const uint32_t bit = ParameterBit(name);
    // Must come before the bools are updated, since only a change from false to true counts.
    // Setting a bool that is already true, even every frame, raises nothing.
    playback_.boolRaised |= value && (bit & ~playback_.bools);
    playback_.bools = value ? playback_.bools | bit : playback_.bools & ~bit;
}

bool Animator::GetBool(std::string_view name)
{
    const uint32_t bit = ParameterBit(name);
    return playback_.bools & bit;
}

void Animator::SetTrigger(std::string_view name)
{
    const uint32_t bit = ParameterBit(name);
    playback_.triggers |= bit;
    // A hidden pooled object has no bit either, so the message is limited to active objects.
    if (!bit && IsActive())
        Log::Diagnostic(fmt::format("The animator of {} has no trigger \"{}\"", Object().Path(), name));
}

const std::string& Animator::StateName()
{
    Prepare();
    Expect(controller_ != nullptr, "either a clip or a controller");
    // Before playback has begun, the answer is the state that the bools call for, not the unused
    // index 0.
    return controller_->states[playback_.begun ? playback_.state : StandingState()].name;
}

void Animator::Advance(float seconds)
{
    if (!puppet_) {
        controller_ = &FindController();
        puppet_ = std::make_unique<Puppet>(Object(), *controller_);
    }
    // At speed 0 or with time stopped, changes of state wait, except for the first one, without
    // which there would be nothing to pose.
    if (seconds > 0.0f || !playback_.begun)
        ChooseState();

    // One advance can cross several clips. With a clip of 1 second at state speed 2 the length is
    // 0.5; from time 0.8 there is 0.1 left, so an advance of 0.25 ends it and carries 0.15 into
    // what follows. If the clip does not end, subtracting untilEnd leaves less than 0 and stops
    // the loop.
    for (seconds = std::min(seconds, kLongestAdvance); seconds > 0.0f;) {
        const Controller::State& state = controller_->states[playback_.state];
        const float length = state.clip->length / state.speed;
        const float untilEnd = (1.0f - playback_.time) * length;
        const bool ends = seconds >= untilEnd;
        playback_.secondsInState += ends ? untilEnd : seconds;
        // Returning without Pose leaves the rig as the event's handler left it, frozen or at rest.
        if (!PlayUntil(ends ? 1.0f : std::min(playback_.time + seconds / length, 1.0f)))
            return;
        seconds -= untilEnd;
        if (ends && !LeaveEndedClip()) {
            // The clip stands still, but time in the state runs on, so a fade longer than the clip
            // can still complete.
            playback_.secondsInState += seconds;
            break;
        }
    }
    Pose();
}

size_t Animator::StandingState() const
{
    // The lowest bit wins, so among several true bools the state listed first in the controller is
    // taken: bools of 6 give state 1.
    return playback_.bools ? std::countr_zero(playback_.bools) : controller_->defaultState;
}

void Animator::ChooseState()
{
    const Controller::State& cause = controller_->states[playback_.cause];
    const Clip& playing = *controller_->states[playback_.state].clip;
    const bool triggered = playback_.begun && cause.cause == Cause::Trigger;
    // A triggered state marked as finishing lets nothing interrupt it until its clip has reached
    // the end.
    if (triggered && cause.finishes && !playing.loops && playback_.time < 1.0f)
        return;

    // A trigger waits for the blow that is under way, or quick attacks would never land.
    const bool owesEvents = triggered && !playing.loops && playback_.nextEvent < playing.events.size();
    // A bool raised during a triggered state ends it early, even with events outstanding, provided
    // some bool is still true.
    const bool cutShort = triggered && playback_.boolRaised && playback_.bools;
    if (playback_.triggers && (!owesEvents || cutShort)) {
        // Takes the lowest trigger and clears only that bit: of triggers 6, state 1 is entered and
        // 4 remains for a later choice.
        playback_.cause = std::countr_zero(playback_.triggers);
        playback_.triggers &= playback_.triggers - 1;
    } else if (triggered ? cutShort : !playback_.begun || playback_.cause != StandingState()) {
        playback_.cause = StandingState();
    } else {
        return;
    }
    playback_.boolRaised = false;
    Enter(playback_.cause);
}

void Animator::Enter(size_t state)
{
    const Controller::State& entered = controller_->states[state];
    const std::vector<ClipEvent>& events = entered.clip->events;
    // The pose is remembered before anything changes, as the start of the fade. The first state
    // after a restart has nothing to fade from and gets a fade of 0.
    puppet_->RememberPose();
    playback_.fade = std::exchange(playback_.begun, true) ? entered.fade : 0.0f;
    playback_.state = state;
    playback_.secondsInState = 0.0f;
    playback_.time = entered.clip->loops ? std::fmod(phase + ownPhase_, 1.0f) : 0.0f;
    // A looping clip may begin midway. Events before that point are skipped in the first round,
    // while one exactly at it is still sent.
    playback_.nextEvent = std::ranges::lower_bound(events, playback_.time, {}, &ClipEvent::time) - events.begin();
}

// False if an event has stopped or restarted the animator.
bool Animator::PlayUntil(float time)
{
    const std::vector<ClipEvent>& events = controller_->states[playback_.state].clip->events;
    while (playback_.nextEvent < events.size() && events[playback_.nextEvent].time <= time) {
        // The index moves on before the event is sent, so a handler that disables the animator
        // does not get the same event again when it resumes. Time and pose are set to the event's
        // moment first, so the handler finds the rig as it is then.
        const ClipEvent& event = events[playback_.nextEvent++];
        playback_.time = event.time;
        Pose();
        ReceiverOf(event, Object()).Send(event.operation, event.arguments);
        if (!IsLive() || !playback_.begun)
            return false;
    }
    playback_.time = time;
    return true;
}

// False if the last pose is to be held.
bool Animator::LeaveEndedClip()
{
    const Controller::State& state = controller_->states[playback_.state];
    // A following state takes precedence over looping, so a looping clip that has one plays a
    // single round. The cause stays as it was, so a chain begun by a trigger still counts as
    // triggered. Posing first lets the next fade start from the clip's end.
    if (!state.then.empty()) {
        Pose();
        Enter(controller_->IndexOf(state.then));
    } else if (state.clip->loops) {
        playback_.time = 0.0f;
        playback_.nextEvent = 0;
    } else if (controller_->states[playback_.cause].cause == Cause::Trigger && !state.hold) {
        Pose();
        playback_.cause = StandingState();
        Enter(playback_.cause);
    } else {
        // Reached by clips that do not loop and were either asked for by no trigger or marked to
        // hold.
        return false;
    }
    return true;
}

void Animator::Pose()
{
    // A state 0.05 seconds into a fade of 0.2 is blended at 0.25 before easing. Without a fade the
    // new pose counts fully, which also avoids dividing by 0.
    const float blended = playback_.fade > 0.0f ? playback_.secondsInState / playback_.fade : 1.0f;
    puppet_->Pose(playback_.state, playback_.time, Eased(Ease::InOutSine, blended));
}

} // namespace qw
