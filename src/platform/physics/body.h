#pragma once

#include "platform/base/enum.h"
#include "platform/scene/component.h"

namespace qw {

QW_ENUM(BodyType, Kinematic, Dynamic);

/// Moves its object by a velocity at every physics step; the object may still be moved by hand. A dynamic body also
/// feels gravity, drag and effectors. Colliders need no body. Switched off, it comes to rest and takes its first type
/// again, so a pooled object never carries a pull into its next life.
class Body : public Component {
    QW_COMPONENT(Body, Component)

    BodyType bodyType = BodyType::Kinematic;
    Vec2 velocity{0.0f};
    float angularVelocity = 0.0f; ///< Degrees a second, counter-clockwise.
    float drag = 0.0f;
    float angularDrag = 0.0f;
    float gravityScale = 0.0f;

    void Validate() const override;
    void OnCreate() override { firstType_ = bodyType; }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CollisionWorld;

    void Step();

    BodyType firstType_ = BodyType::Kinematic;
};

/// What is left of a speed after one physics step against `drag`.
constexpr float DragFactor(float drag)
{
    return 1.0f / (1.0f + Time::kPhysicsStep * drag);
}

} // namespace qw
