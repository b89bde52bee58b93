#pragma once

#include "platform/physics/collider.h"

#include <vector>

namespace qw {

/// What a cast met first. False if it met nothing.
struct Hit : Impact {
    Handle<Collider> collider;

    explicit operator bool() const { return collider != nullptr; }
};

/// Questions about the live colliders on some layers, as they stand at this moment.
namespace Physics {

// Each returns a snapshot, the longest enabled collider first. Acting on one may deactivate those after it.

std::vector<Collider*> Overlap(const Shape& shape, LayerMask mask);
std::vector<Collider*> OverlapCircle(Vec2 center, float radius, LayerMask mask);
/// The upright box between any two opposite corners.
std::vector<Collider*> OverlapArea(Vec2 corner, Vec2 opposite, LayerMask mask);
std::vector<Collider*> OverlapPoint(Vec2 point, LayerMask mask);

// Each returns the nearest hit. A collider that is overlapped at the start is hit at distance 0.

Hit Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask);
Hit BoxCast(Vec2 center, Vec2 size, Vec2 direction, float distance, LayerMask mask);

} // namespace Physics

} // namespace qw
