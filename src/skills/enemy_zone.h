#pragma once

#include "platform/scene/handle.h"

#include <ranges>
#include <vector>

namespace qw {

class Collider;
class EnemyController;

/// The enemy that a collider belongs to; none if it is anything else.
EnemyController* EnemyOf(const Collider& collider);

/// The enemies inside something that acts on them over time: a beam, a floor, a hole. An enemy that dies leaves no
/// zone by the door, so each is listed for one life only, and its pooled copy is a stranger when it is handed out
/// again. The owner clears the zone when it is switched off.
class EnemyZone {
public:
    // Both tell whether they changed anything.
    bool Add(EnemyController& enemy);
    bool Remove(const EnemyController& enemy);
    void Clear() { enemies_.clear(); }

    /// Visits the enemies from the last to come to the first. The visitor may kill them, or change the zone.
    template <class Visitor>
    void ForEach(Visitor visit) const
    {
        const auto listed = enemies_;
        for (const Handle<EnemyController>& enemy : listed | std::views::reverse)
            if (enemy.InSameLife())
                visit(*enemy);
    }

private:
    std::vector<Handle<EnemyController>> enemies_;
};

/// Whether a zone's next tick has come; if so, books the one after it.
bool TickIsDue(float& nextAttackDelay, float interval);

} // namespace qw
