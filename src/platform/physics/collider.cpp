/*
 * Caches a collider's world shape and bounds, which are rebuilt on the first read after a move.
 * Enabling passes it to the collision world, which sets its layer and serial; while it has a
 * layer, each move is noted there too.
 */
#include "platform/physics/collider.h"

#include "platform/content/describe.h"
#include "platform/physics/collision_layer.h"
#include "platform/physics/collision_world.h"

#include <fmt/format.h>

namespace qw {

QW_DESCRIBE(Collider)
{
    QW_FIELD_AS("offset", offset_);
}

void Collider::SetOffset(Vec2 offset)
{
    offset_ = offset;
    OnMoved();
}

void Collider::Validate() const
{
    const Layer layer = Object().GetLayer();
    Expect(CollisionWorld::Current().layers.Has(layer),
           fmt::format("its object on a layer of {}, not on \"{}\"", LayerTable::kFile, layer.Name()));
}

void Collider::OnEnable()
{
    CollisionWorld::Current().Add(*this);
}

void Collider::OnDisable()
{
    // Cleared so that a later move cannot use an index the layer has given up.
    std::exchange(layer_, nullptr)->Remove(*this);
    // Live serials start at 1, so no contact matches a disabled collider.
    serial_ = 0;
}

void Collider::OnMoved()
{
    stale_ = true;
    if (layer_)
        layer_->NoteMove(*this);
}

const Collider::Place& Collider::Placed() const
{
    if (std::exchange(stale_, false)) {
        const Affine& toWorld = Object().Matrix();
        place_.shape = ShapeAt(toWorld);
        place_.bounds = place_.shape.Bounds();
        place_.hasArea = toWorld.Determinant() != 0.0f;
    }
    return place_;
}

bool Collider::Touches(const Shape& shape, const Rect& bounds) const
{
    const Place& place = Placed();
    return place.hasArea && place.bounds.Overlaps(bounds) && place.shape.Overlaps(shape);
}

} // namespace qw
