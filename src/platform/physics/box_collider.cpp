/*
 * Supplies a collider's shape as a rectangle centred on its offset.
 */
#include "platform/physics/box_collider.h"

#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(BoxCollider)
{
    QW_FIELD_AS("size", size_);
}

void BoxCollider::SetSize(Vec2 size)
{
    size_ = size;
    // The cached shape still has the old size until this marks it stale.
    OnMoved();
}

void BoxCollider::Validate() const
{
    Collider::Validate();
    Expect(Size().x > 0.0f && Size().y > 0.0f, "a size above 0");
}

Shape BoxCollider::ShapeAt(const Affine& toWorld) const
{
    return Shape::Box(Rect::Around(Offset(), Size()), toWorld);
}

} // namespace qw
