/*
 * Moves an object by its body's velocity and turn rate once per physics step. The collision world
 * steps each enabled body before it looks for contacts, so contacts see this step's positions.
 */
#include "platform/physics/body.h"

#include "platform/content/describe.h"
#include "platform/physics/collision_world.h"

namespace qw {
namespace {

constexpr float kGravity = 9.81f;

} // namespace

QW_DESCRIBE(Body)
{
    QW_FIELDS(bodyType, drag, angularDrag, gravityScale);
    QW_STATE(velocity, angularVelocity);
}

void Body::Validate() const
{
    Expect(drag >= 0.0f && angularDrag >= 0.0f, "no drag below 0");
}

void Body::OnEnable()
{
    CollisionWorld::Current().Add(*this);
}

void Body::OnDisable()
{
    CollisionWorld::Current().Remove(*this);
    bodyType = firstType_;
    velocity = Vec2{0.0f};
    angularVelocity = 0.0f;
}

void Body::Step()
{
    if (bodyType == BodyType::Dynamic) {
        velocity.y -= kGravity * gravityScale * Time::kPhysicsStep;
        // The factor is a division, so drag never reverses a speed: where the step times drag is
        // 0.25, 1 / 1.25 leaves 0.8 of it.
        velocity *= DragFactor(drag);
        angularVelocity *= DragFactor(angularDrag);
    }
    if (velocity != Vec2{0.0f})
        Object().Translate(velocity * Time::kPhysicsStep);
    if (angularVelocity != 0.0f)
        Object().SetRotation(Object().Rotation() + angularVelocity * Time::kPhysicsStep);
}

} // namespace qw
