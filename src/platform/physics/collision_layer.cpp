/*
 * Keeps one layer's colliders in a list and, for searches, in a Box2D tree. Adding and moving
 * leave the tree alone and set flags; the next search first brings the tree up to date and then
 * collects what it finds. Each collider stores its own place in the list, so removal and move
 * notes need no lookup.
 */
#include "platform/physics/collision_layer.h"

#include "platform/physics/collider.h"

#include <box2d/b2_dynamic_tree.h>

namespace qw {
namespace {

// The tree stretches a box along its last move. A leap, as out of a pool, says nothing of the next move.
constexpr float kLongestSteadyMove = 1.0f;

b2AABB ToBox(const Rect& rect)
{
    return {{rect.min.x, rect.min.y}, {rect.max.x, rect.max.y}};
}

struct Collector {
    const b2DynamicTree& tree;
    std::vector<Collider*>& found;

    bool QueryCallback(int proxy)
    {
        found.push_back(static_cast<Collider*>(tree.GetUserData(proxy)));
        return true;
    }
};

} // namespace

CollisionLayer::CollisionLayer() : tree_(std::make_unique<b2DynamicTree>()) {}
CollisionLayer::~CollisionLayer() = default;

void CollisionLayer::Add(Collider& collider)
{
    collider.indexInLayer_ = members_.size();
    // No proxy yet: one is made at the next search, and a collider removed before that never
    // enters the tree.
    members_.push_back({&collider, b2_nullNode, Vec2{0.0f}, true});
    anyMoved_ = true;
}

void CollisionLayer::Remove(const Collider& collider)
{
    Member& member = members_[collider.indexInLayer_];
    if (member.proxy != b2_nullNode)
        tree_->DestroyProxy(member.proxy);
    // The last member fills the gap: with four members, removing number 1 puts number 3 there, so
    // its stored index must change too.
    member = members_.back();
    member.collider->indexInLayer_ = collider.indexInLayer_;
    members_.pop_back();
}

void CollisionLayer::NoteMove(const Collider& collider)
{
    members_[collider.indexInLayer_].moved = anyMoved_ = true;
}

void CollisionLayer::FindNear(const Rect& area, std::vector<Collider*>& found)
{
    if (std::exchange(anyMoved_, false))
        CatchUp();
    Collector collector{*tree_, found};
    tree_->Query(&collector, ToBox(area));
}

void CollisionLayer::CatchUp()
{
    for (Member& member : members_) {
        if (!std::exchange(member.moved, false))
            continue;
        const Rect& bounds = member.collider->Bounds();
        // New centre minus the old one, which is replaced in the same expression.
        const Vec2 move = bounds.Center() - std::exchange(member.center, bounds.Center());
        const Vec2 expected = glm::length(move) <= kLongestSteadyMove ? move : Vec2{0.0f};
        if (member.proxy == b2_nullNode)
            member.proxy = tree_->CreateProxy(ToBox(bounds), member.collider);
        else
            tree_->MoveProxy(member.proxy, ToBox(bounds), {expected.x, expected.y});
    }
}

} // namespace qw
