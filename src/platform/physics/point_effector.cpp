/*
 * Finds the dynamic bodies that touch its collider at each fixed update and changes their
 * velocity; the bodies move in their own step.
 */
#include "platform/physics/point_effector.h"

#include "platform/content/describe.h"
#include "platform/physics/body.h"
#include "platform/physics/collision_world.h"

namespace qw {

QW_DESCRIBE(PointEffector)
{
    QW_FIELDS(forceMagnitude, drag);
}

void PointEffector::Validate() const
{
    Require<Collider>();
    Expect(drag >= 0.0f, "no drag below 0");
}

void PointEffector::FixedUpdate()
{
    const Collider& area = Require<Collider>();
    // The shape stays readable while the collider is disabled, so without this a switched-off area
    // would still push.
    if (!area.IsLive())
        return;
    const LayerMask met = CollisionWorld::Current().layers.MetBy(Object().GetLayer());
    for (const Collider* inside : Physics::Overlap(area.WorldShape(), met)) {
        Body* body = inside->Get<Body>();
        if (!body || body->bodyType != BodyType::Dynamic)
            continue;
        const Vec2 away = Normalized(inside->Bounds().Center() - area.Bounds().Center());
        // Drag comes after the push and weakens it too.
        body->velocity = (body->velocity + away * (forceMagnitude * Time::kPhysicsStep)) * DragFactor(drag);
    }
}

} // namespace qw
