#pragma once

#include "platform/physics/shape.h"
#include "platform/scene/component.h"

namespace qw {

class CollisionLayer;

/// An area that follows its object and notices others. Nothing is ever pushed apart: when colliders on layers that meet
/// begin or cease to overlap, the components on both objects get `OnTriggerEnter` or `OnTriggerExit`. A collider that
/// is scaled to nothing touches nothing.
class Collider : public Component {
    QW_COMPONENT(Collider, Component)

    bool HasTag(std::string_view tag) const { return Object().HasTag(tag); }

    /// Of the centre, in the object's own space.
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);

    // Both are in the world, current straight after a move, and valid while disabled.
    const Shape& WorldShape() const { return Placed().shape; }
    const Rect& Bounds() const { return Placed().bounds; }

    void Validate() const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

protected:
    virtual Shape ShapeAt(const Affine& toWorld) const = 0;

private:
    friend class CollisionLayer;
    friend class CollisionWorld;

    struct Place {
        Shape shape;
        Rect bounds;
        bool hasArea = false;
    };

    const Place& Placed() const;
    bool Touches(const Shape& shape, const Rect& bounds) const;

    Vec2 offset_{0.0f};
    mutable Place place_;
    mutable bool stale_ = true;

    // While it is live.
    CollisionLayer* layer_ = nullptr;
    size_t indexInLayer_ = 0;
    uint64_t serial_ = 0; ///< Rises with every collider that is enabled; 0 otherwise.
};

} // namespace qw
