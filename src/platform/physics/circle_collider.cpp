/*
 * Supplies a collider's shape as a disc around its offset.
 */
#include "platform/physics/circle_collider.h"

#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(CircleCollider)
{
    QW_FIELD_AS("radius", radius_);
}

void CircleCollider::Validate() const
{
    Collider::Validate();
    Expect(radius_ > 0.0f, "a radius above 0");
}

Shape CircleCollider::ShapeAt(const Affine& toWorld) const
{
    // Axes of length 2 and 3 turn a radius of 0.5 into 1.5.
    return Shape::Circle(toWorld.Point(Offset()), radius_ * std::max(glm::length(toWorld.x), glm::length(toWorld.y)));
}

} // namespace qw
