/*
 * Runs the physics step and answers overlap and cast queries over the live colliders. A step moves
 * the bodies, collects the overlapping pairs, and compares them with the pairs of the step before.
 * Callbacks come last, when the list of contacts is complete, so whatever they switch off or on
 * cannot disturb the search. Serials tie it together: they order results and contacts, and show
 * whether a collider is still in the life in which it was found.
 */
#include "platform/physics/collision_world.h"

#include "platform/physics/body.h"

#include <algorithm>

namespace qw {
namespace {

// Keeps the area of an endless cast finite.
constexpr float kLongestCast = 1000.0f;

// The size is read afresh each round because a hook may change the components, and the loop ends
// once the receiver's life does.
void Tell(const Handle<Collider>& receiver, void (Component::*hook)(Collider&), Collider& other)
{
    const SceneObject& object = receiver->Object();
    for (size_t i = 0; i < object.Components().size() && receiver.InSameLife(); ++i)
        if (Component& component = *object.Components()[i]; component.IsLive())
            (component.*hook)(other);
}

// Both sides hear of it, whichever comes first and whatever that one does to itself.
void TellBoth(const Handle<Collider>& first, const Handle<Collider>& second, void (Component::*hook)(Collider&))
{
    Tell(first, hook, *second);
    Tell(second, hook, *first);
}

} // namespace

CollisionWorld::CollisionWorld() : System(Phase::Physics), layers(Markup::Read(LayerTable::kFile)) {}

void CollisionWorld::Add(Collider& collider)
{
    // A new number at each enabling makes a collider that went off and on again count as a
    // different one.
    collider.serial_ = ++lastSerial_;
    collider.layer_ = &byLayer_[collider.Object().GetLayer().index];
    collider.layer_->Add(collider);
}

std::vector<Collider*> CollisionWorld::FindNear(const Rect& area, LayerMask mask)
{
    std::vector<Collider*> found;
    for (int i = 0; i < Layer::kCount; ++i)
        if (mask.Contains({i}))
            byLayer_[i].FindNear(area, found);
    std::ranges::sort(found, {}, &Collider::serial_);
    return found;
}

std::vector<Collider*> CollisionWorld::Overlap(const Shape& shape, LayerMask mask)
{
    const Rect bounds = shape.Bounds();
    std::vector<Collider*> found = FindNear(bounds, mask);
    std::erase_if(found, [&](const Collider* collider) { return !collider->Touches(shape, bounds); });
    return found;
}

Hit CollisionWorld::Cast(const Shape& shape, Vec2 direction, float length, LayerMask mask)
{
    direction = Normalized(direction);
    length = std::clamp(length, 0.0f, kLongestCast);
    const Rect start = shape.Bounds();
    const Vec2 path = direction * length;

    Hit nearest;
    // The area spans start and end: bounds (0, 0) to (1, 1) on a path of (-3, 2) search (-3, 0) to
    // (1, 3).
    for (Collider* collider :
         FindNear({glm::min(start.min, start.min + path), glm::max(start.max, start.max + path)}, mask)) {
        // The sweep does not look at this flag, so a collider scaled to nothing has to be left out
        // here.
        if (!collider->Placed().hasArea)
            continue;
        const std::optional<Impact> impact = shape.Sweep(direction, length, collider->WorldShape());
        // Strictly nearer, so at equal distance the longest enabled one stays.
        if (impact && (!nearest || impact->distance < nearest.distance))
            nearest = {*impact, collider};
    }
    return nearest;
}

void CollisionWorld::Run()
{
    for (Body* body : bodies_)
        body->Step();
    FindContacts();
    AnnounceChanges();
}

void CollisionWorld::FindContacts()
{
    std::swap(contacts_, earlierContacts_);
    contacts_.clear();
    for (int a = 0; a < Layer::kCount; ++a) {
        // Starting at a takes each pair of layers once, and a layer with itself.
        for (int b = a; b < Layer::kCount; ++b) {
            if (!layers.MetBy({a}).Contains({b}))
                continue;
            // Searching the smaller layer spares the larger one its tree.
            const bool aIsLarger = byLayer_[a].Members().size() > byLayer_[b].Members().size();
            FindContacts(byLayer_[aIsLarger ? a : b], byLayer_[aIsLarger ? b : a]);
        }
    }
    std::ranges::sort(contacts_, {}, &Contact::serials);
}

void CollisionWorld::FindContacts(const CollisionLayer& crowd, CollisionLayer& searched)
{
    if (searched.Members().empty())
        return;
    std::vector<Collider*> near;
    for (const CollisionLayer::Member& member : crowd.Members()) {
        Collider* const own = member.collider;
        const Collider::Place& place = own->Placed();
        if (!place.hasArea)
            continue;
        near.clear();
        searched.FindNear(place.bounds, near);
        for (Collider* other : near) {
            const bool ownIsFirst = own->serial_ < other->serial_;
            // Within one layer a search can find a pair from both sides, and the collider itself;
            // only the side with the lower serial counts.
            const bool foundFromTheOtherSide = &crowd == &searched && !ownIsFirst;
            if (foundFromTheOtherSide || &other->Object() == &own->Object() ||
                !other->Touches(place.shape, place.bounds))
                continue;
            Collider* const first = ownIsFirst ? own : other;
            Collider* const second = ownIsFirst ? other : own;
            contacts_.push_back({{first->serial_, second->serial_}, first, second});
        }
    }
}

// Walks both sorted lists side by side. With earlier pairs (1, 2) and (1, 3) and current pairs (1,
// 3) and (2, 3), the first gets an exit, (1, 3) passes on its flag, and (2, 3) gets an enter.
void CollisionWorld::AnnounceChanges()
{
    auto current = contacts_.begin();
    for (const Contact& earlier : earlierContacts_) {
        while (current != contacts_.end() && current->serials < earlier.serials)
            ++current;
        if (current != contacts_.end() && current->serials == earlier.serials)
            current->announced = earlier.announced;
        else if (earlier.announced && earlier.first.InSameLife() && earlier.second.InSameLife())
            TellBoth(earlier.first, earlier.second, &Component::OnTriggerExit);
    }

    for (Contact& contact : contacts_) {
        // An earlier callback may have switched either one off, or off and on again.
        if (contact.announced || contact.serials != std::pair{contact.first->serial_, contact.second->serial_})
            continue;
        contact.announced = true;
        TellBoth(contact.first, contact.second, &Component::OnTriggerEnter);
    }
}

} // namespace qw
