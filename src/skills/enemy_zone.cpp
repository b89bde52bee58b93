/*
 * Tells enemies from other colliders, keeps the list of those inside a zone, and paces the zone's
 * ticks.
 */
#include "skills/enemy_zone.h"

#include "battle/scene_names.h"
#include "enemies/enemy_controller.h"

#include <algorithm>

namespace qw {

EnemyController* EnemyOf(const Collider& collider)
{
    return collider.HasTag(Tags::kEnemy) ? collider.Get<EnemyController>() : nullptr;
}

bool EnemyZone::Add(EnemyController& enemy)
{
    // Entries of ended lives go first, so the list does not fill up with the dead.
    std::erase_if(enemies_, [](const auto& listed) { return !listed.InSameLife(); });
    // A contact is still delivered to an enemy that the other side of it has just killed.
    if (!enemy.IsActive() || std::ranges::any_of(enemies_, [&](const auto& listed) { return listed.Ptr() == &enemy; }))
        return false;
    enemies_.emplace_back(&enemy);
    return true;
}

bool EnemyZone::Remove(const EnemyController& enemy)
{
    return std::erase_if(enemies_, [&](const auto& listed) { return listed.InSameLife() && listed.Ptr() == &enemy; }) >
           0;
}

bool TickIsDue(float& nextAttackDelay, float interval)
{
    const auto now = static_cast<float>(Time::Now());
    if (now <= nextAttackDelay)
        return false;
    // Counted from now and not from the booked time, so after a long frame the missed ticks are
    // not made up in a burst.
    nextAttackDelay = now + interval;
    return true;
}

} // namespace qw
