#pragma once

#include "platform/physics/collider.h"

namespace qw {

/// A rectangle that turns and scales with its object. Without a size of its own it takes the object's.
class BoxCollider : public Collider {
    QW_COMPONENT(BoxCollider, Collider)

    /// In the object's own space.
    Vec2 Size() const { return size_ == Vec2{0.0f} ? Object().Size() : size_; }
    void SetSize(Vec2 size);

    void Validate() const override;

protected:
    Shape ShapeAt(const Affine& toWorld) const override;

private:
    Vec2 size_{0.0f};
};

} // namespace qw
