#pragma once

#include "platform/base/math.h"

#include <memory>
#include <vector>

class b2DynamicTree;

namespace qw {

class Collider;

/// The live colliders of one layer, in a tree of boxes. The tree catches up only when it is searched, so a crowded
/// layer that nobody searches costs nothing to move.
class CollisionLayer {
public:
    struct Member {
        Collider* collider;
        int proxy;
        Vec2 center; ///< When the tree last saw it.
        bool moved;
    };

    CollisionLayer();
    ~CollisionLayer();

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void NoteMove(const Collider& collider);

    const std::vector<Member>& Members() const { return members_; }
    /// Appends every collider that may reach into `area`.
    void FindNear(const Rect& area, std::vector<Collider*>& found);

private:
    void CatchUp();

    std::unique_ptr<b2DynamicTree> tree_;
    std::vector<Member> members_;
    bool anyMoved_ = false;
};

} // namespace qw
