#pragma once

#include "platform/animation/ease.h"
#include "platform/scene/component.h"

#include <functional>
#include <optional>

namespace qw {

/// A value on its way to another, started from code:
///
///     flight = Tween::Jump(Object(), landing, 3.0f, 1.0f).With(Ease::Linear).OnComplete([this] { Land(); });
///
/// It reads its start value at its first update, and eases out unless told otherwise. It ends silently when its object
/// is destroyed or goes back to its pool. A `Tween` only names the running one: it may be dropped, copied, and used
/// after the end.
class Tween {
public:
    static constexpr int kForever = -1;

    static Tween Move(SceneObject& object, Vec2 to, float seconds);
    /// In the parent; for an interface object, from its anchor.
    static Tween MoveLocal(SceneObject& object, Vec2 to, float seconds);
    /// One arc, `height` above the straight line at its middle.
    static Tween Jump(SceneObject& object, Vec2 to, float height, float seconds);
    /// To a local angle, through every degree in between: 720 is two turns from 0.
    static Tween Rotate(SceneObject& object, float degrees, float seconds);
    static Tween RotateBy(SceneObject& object, float degrees, float seconds);
    /// To an angle in the world, the shorter way round.
    static Tween Turn(SceneObject& object, float degrees, float seconds);
    static Tween Tilt(SceneObject& object, Vec2 degrees, float seconds);
    static Tween Scale(SceneObject& object, Vec2 to, float seconds);
    static Tween Scale(SceneObject& object, float to, float seconds) { return Scale(object, Vec2{to}, seconds); }

    /// A number, `Vec2` or `Color` that is a field of `owner`, such as a gauge's fill.
    template <class T>
    static Tween Field(Component& owner, T& field, std::type_identity_t<T> to, float seconds)
    {
        return From(
            owner.Object(), seconds, [&field] { return field; },
            [&field, to](T from, float t) { field = Between(from, to, t); });
    }

    /// For any component with a `color`.
    static Tween Tint(auto& graphic, Color to, float seconds) { return Field(graphic, graphic.color, to, seconds); }

    /// Anything else: `apply` gets the eased share of the way, and 1 at the end.
    static Tween Run(SceneObject& owner, float seconds, std::function<void(float)> apply);

    Tween With(Ease ease) const;
    Tween Delay(float seconds) const;
    /// Plays `times` times in all, each from the start.
    Tween Loop(int times = kForever) const;
    /// Plays `times` times in all, every other one backwards.
    Tween PingPong(int times = kForever) const;
    /// Ignores the time scale.
    Tween InRealTime() const;
    Tween OnComplete(std::function<void()> call) const;

    bool IsRunning() const;
    /// Stops where it stands, without the completion call.
    void Kill() const;
    static void KillAll(const SceneObject& object);

private:
    template <class Read, class Apply>
    static Tween From(SceneObject& owner, float seconds, Read read, Apply apply)
    {
        return Run(owner, seconds, [read, apply, from = std::optional<decltype(read())>()](float t) mutable {
            if (!from)
                from = read();
            apply(*from, t);
        });
    }

    template <class T>
    static T Between(T from, T to, float t)
    {
        if constexpr (std::is_same_v<T, Color>)
            return t == 1.0f ? to : Mix(from, to, t);
        else
            return t == 1.0f ? to : from + (to - from) * t;
    }

    template <class T>
    static Tween Property(SceneObject& object, T (SceneObject::*get)() const, void (SceneObject::*set)(T), T to,
                          float seconds);

    uint64_t id_ = 0;
};

} // namespace qw
