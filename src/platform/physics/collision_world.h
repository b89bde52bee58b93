#pragma once

#include "platform/physics/collision_layer.h"
#include "platform/physics/layer_table.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"

namespace qw {

class Body;

/// The physics step: moves the bodies, finds which colliders overlap, and then tells them what has changed. Game code
/// asks its questions through physics.h.
class CollisionWorld : public System {
public:
    CollisionWorld();

    static CollisionWorld& Current() { return World::Current().Use<CollisionWorld>(); }

    LayerTable layers;

    void Add(Collider& collider);
    void Add(Body& body) { bodies_.push_back(&body); }
    void Remove(Body& body) { std::erase(bodies_, &body); }

    std::vector<Collider*> Overlap(const Shape& shape, LayerMask mask);
    Hit Cast(const Shape& shape, Vec2 direction, float length, LayerMask mask);

    void Run() override;

private:
    struct Contact {
        std::pair<uint64_t, uint64_t> serials; ///< The lower one first.
        Handle<Collider> first, second;
        bool announced = false;
    };

    /// Longest enabled first.
    std::vector<Collider*> FindNear(const Rect& area, LayerMask mask);
    void FindContacts();
    void FindContacts(const CollisionLayer& crowd, CollisionLayer& searched);
    void AnnounceChanges();

    std::array<CollisionLayer, Layer::kCount> byLayer_;
    std::vector<Body*> bodies_;
    std::vector<Contact> contacts_, earlierContacts_; ///< Sorted by serials.
    uint64_t lastSerial_ = 0;
};

} // namespace qw
