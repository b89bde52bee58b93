/*
 * Turns each kind of question into a shape and hands it to the current collision world.
 */
#include "platform/physics/physics.h"

#include "platform/physics/collision_world.h"

namespace qw::Physics {

std::vector<Collider*> Overlap(const Shape& shape, LayerMask mask)
{
    return CollisionWorld::Current().Overlap(shape, mask);
}

std::vector<Collider*> OverlapCircle(Vec2 center, float radius, LayerMask mask)
{
    return Overlap(Shape::Circle(center, radius), mask);
}

std::vector<Collider*> OverlapArea(Vec2 corner, Vec2 opposite, LayerMask mask)
{
    // The corners may come in either order: (3, 0) and (1, 2) give a box whose bounds are (1, 0)
    // to (3, 2).
    return Overlap(Shape::Box({corner, opposite}), mask);
}

std::vector<Collider*> OverlapPoint(Vec2 point, LayerMask mask)
{
    return OverlapCircle(point, 0.0f, mask);
}

Hit Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask)
{
    // A ray is a circle of radius 0 that is swept.
    return CollisionWorld::Current().Cast(Shape::Circle(origin, 0.0f), direction, distance, mask);
}

Hit BoxCast(Vec2 center, Vec2 size, Vec2 direction, float distance, LayerMask mask)
{
    return CollisionWorld::Current().Cast(Shape::Box(Rect::Around(center, size)), direction, distance, mask);
}

} // namespace qw::Physics
