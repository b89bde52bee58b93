#pragma once

#include "platform/physics/collider.h"

namespace qw {

/// A disc. It stays round when its object is stretched, and follows the longer axis.
class CircleCollider : public Collider {
    QW_COMPONENT(CircleCollider, Collider)

    /// In the object's own space.
    float Radius() const { return radius_; }

    void Validate() const override;

protected:
    Shape ShapeAt(const Affine& toWorld) const override;

private:
    float radius_ = 0.5f;
};

} // namespace qw
