/*
 * Keeps the running tweens of a world in a map by rising id and advances each once per frame.
 * Starting one only stores it; the setters then change the stored entry by id, and do nothing once
 * it has ended. Ending only sets a flag or is noticed from the object's handle, and the system's
 * own pass is what erases entries, so callbacks may start and kill tweens freely.
 */
#include "platform/animation/tween.h"

#include "platform/scene/world.h"

#include <map>

namespace qw {
namespace {

struct Running {
    Handle<SceneObject> object;
    Handle<SceneObject> pooled; ///< The pooled object that it is a part of, if any.
    float seconds;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    Ease ease = Ease::OutQuad;
    double elapsed = 0.0; ///< Below 0 during the delay.
    int times = 1;
    bool pingPong = false;
    bool realTime = false;
    bool ended = false;

    // A pooled owner also ends its tweens by being inactive; for other objects only their
    // destruction counts.
    bool GoesOn() const { return !ended && object && (!pooled || (pooled.InSameLife() && pooled->IsActive())); }

    void Advance()
    {
        const float delta = realTime ? Time::RealDelta() : Time::Delta();
        elapsed += delta;
        // While time stands still nothing is applied, so even a tween of 0 seconds waits for the
        // first frame that moves.
        if (delta == 0.0f || elapsed < 0.0)
            return;

        // A length of 0 ends at once, even when set to loop forever, and this also keeps the
        // divisions below from being by zero.
        const bool isLast = seconds <= 0.0f || (times != Tween::kForever && elapsed >= double{seconds} * times);
        // Three rounds of 0.5 seconds at 1.2 elapsed: round 2, share 0.4. The last update is
        // pinned to the end of the final round, however far the time overshoots.
        const double round = isLast ? times - 1 : std::floor(elapsed / seconds);
        const float t = isLast ? 1.0f : static_cast<float>(elapsed / seconds - round);
        // Odd rounds run back, so two rounds of ping-pong end at the start value.
        const bool backwards = pingPong && std::fmod(round, 2.0) == 1.0;
        apply(Eased(ease, backwards ? 1.0f - t : t));
        // Marked as ended before the call, so the callback sees it as not running and cannot
        // replace the function being executed. If `apply` killed the tween, the exchange finds it
        // ended and the call is left out.
        if (isLast && !std::exchange(ended, true) && onComplete)
            onComplete();
    }
};

class Tweens : public System {
public:
    Tweens() : System(Phase::Tweens) {}

    static Tweens& Current() { return World::Current().Use<Tweens>(); }

    void Run() override
    {
        // Those that a callback starts wait for the next frame.
        const uint64_t newest = lastId;
        // New ids are higher than `newest`, so the loop stops before them. Callbacks may insert
        // during the loop because a map keeps its iterators and references valid.
        for (auto entry = running.begin(); entry != running.end() && entry->first <= newest;) {
            if (entry->second.GoesOn())
                entry->second.Advance();
            // Asked again, since the update may have ended the tween or destroyed its object.
            entry = entry->second.GoesOn() ? std::next(entry) : running.erase(entry);
        }
    }

    std::map<uint64_t, Running> running;
    uint64_t lastId = 0;
};

Running* Find(uint64_t id)
{
    auto& running = Tweens::Current().running;
    const auto found = running.find(id);
    // An ended tween may still be in the map until the next pass, but counts as gone. Ids start at
    // 1, so a default `Tween` finds nothing.
    return found != running.end() && found->second.GoesOn() ? &found->second : nullptr;
}

template <class T>
void Set(uint64_t id, T Running::*setting, T value)
{
    if (Running* tween = Find(id))
        tween->*setting = std::move(value);
}

} // namespace

Tween Tween::Run(SceneObject& owner, float seconds, std::function<void(float)> apply)
{
    Tweens& tweens = Tweens::Current();
    Tween tween;
    tween.id_ = ++tweens.lastId;
    tweens.running.emplace_hint(tweens.running.end(), tween.id_,
                                Running{&owner, owner.PooledRoot(), seconds, std::move(apply)});
    return tween;
}

template <class T>
Tween Tween::Property(SceneObject& object, T (SceneObject::*get)() const, void (SceneObject::*set)(T), T to,
                      float seconds)
{
    // The captured reference stays usable because `GoesOn` checks the object's handle before each
    // update.
    return From(
        object, seconds, [&object, get] { return (object.*get)(); },
        [&object, set, to](T from, float t) { (object.*set)(Between(from, to, t)); });
}

Tween Tween::Move(SceneObject& object, Vec2 to, float seconds)
{
    return Property(object, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Tween Tween::MoveLocal(SceneObject& object, Vec2 to, float seconds)
{
    return Property(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween Tween::Jump(SceneObject& object, Vec2 to, float height, float seconds)
{
    return From(
        object, seconds, [&object] { return object.Position(); },
        [&object, to, height](Vec2 from, float t) {
            // The added arc is 0 at both ends and `height` at half way; with height 3 it is 2.25
            // at a quarter.
            object.SetPosition(Between(from, to, t) + Vec2{0.0f, 4.0f * height * t * (1.0f - t)});
        });
}

Tween Tween::Rotate(SceneObject& object, float degrees, float seconds)
{
    return Property(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, degrees, seconds);
}

Tween Tween::RotateBy(SceneObject& object, float degrees, float seconds)
{
    return From(
        object, seconds, [&object] { return object.Rotation(); },
        [&object, degrees](float from, float t) { object.SetRotation(from + degrees * t); });
}

Tween Tween::Turn(SceneObject& object, float degrees, float seconds)
{
    // Moves the start to within half a turn of the target: from 350 to 10 it becomes -10, and the
    // turn covers 20 degrees.
    return From(
        object, seconds, [&object, degrees] { return degrees + std::remainder(object.Rotation() - degrees, 360.0f); },
        [&object, degrees](float from, float t) { object.SetRotation(Between(from, degrees, t)); });
}

Tween Tween::Tilt(SceneObject& object, Vec2 degrees, float seconds)
{
    return Property(object, &SceneObject::Tilt, &SceneObject::SetTilt, degrees, seconds);
}

Tween Tween::Scale(SceneObject& object, Vec2 to, float seconds)
{
    return Property<Vec2>(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}

Tween Tween::With(Ease ease) const
{
    Set(id_, &Running::ease, ease);
    return *this;
}

Tween Tween::Delay(float seconds) const
{
    // Replaces the elapsed time, so on a tween already under way it also starts the rounds over.
    Set(id_, &Running::elapsed, -double{seconds});
    return *this;
}

Tween Tween::Loop(int times) const
{
    Set(id_, &Running::times, times);
    return *this;
}

Tween Tween::PingPong(int times) const
{
    Set(id_, &Running::pingPong, true);
    return Loop(times);
}

Tween Tween::InRealTime() const
{
    Set(id_, &Running::realTime, true);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> call) const
{
    Set(id_, &Running::onComplete, std::move(call));
    return *this;
}

bool Tween::IsRunning() const
{
    return Find(id_) != nullptr;
}

void Tween::Kill() const
{
    // The entry stays until the next pass, which makes this usable from a callback while the map
    // is being walked.
    Set(id_, &Running::ended, true);
}

void Tween::KillAll(const SceneObject& object)
{
    // Matches the owner only; tweens of its children go on.
    for (auto& [id, tween] : Tweens::Current().running)
        tween.ended |= tween.object == &object;
}

} // namespace qw
