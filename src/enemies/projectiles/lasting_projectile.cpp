/*
 * Keeps track of what a lasting shot overlaps and hurts it at a fixed tick. Trigger events set the
 * wall flag and the list of summons, `Update` reads both once per interval, and a spawn empties
 * them so that a reused object does not start with its former targets.
 */
#include "enemies/projectiles/lasting_projectile.h"

#include "battle/damagable_player_object.h"
#include "battle/game_manager.h"
#include "battle/scene_names.h"
#include "platform/content/describe.h"
#include "platform/physics/collider.h"

namespace qw {

QW_DESCRIBE(LastingProjectile)
{
    QW_FIELDS(attackIntervalTime);
}

void LastingProjectile::OnObjectSpawn()
{
    castleAttack = false;
    damagablePlayerObject.clear();
}

void LastingProjectile::OnTriggerEnter(Collider& other)
{
    OnTriggerExit(other); // Nothing is listed twice.
    if (other.HasTag(Tags::kCastleWall))
        castleAttack = true;
    else if (other.HasTag(Tags::kSummon))
        damagablePlayerObject.emplace_back(&other.Require<DamagablePlayerObject>());
}

void LastingProjectile::OnTriggerExit(Collider& other)
{
    if (other.HasTag(Tags::kCastleWall))
        castleAttack = false;
    std::erase_if(damagablePlayerObject,
                  [&](const auto& inside) { return inside && &inside->Object() == &other.Object(); });
}

void LastingProjectile::Update()
{
    if (Time::Now() <= nextAttackDelay)
        return;
    nextAttackDelay = Time::Now() + attackIntervalTime;
    // `projectileDamage` is a rate per second here: at 40, with an interval of 0.25, one tick
    // deals 10.
    const float damage = projectileDamage * attackIntervalTime;
    if (castleAttack)
        gameManager->TakeDamage(damage, Position().y);

    // Handles from an earlier life are dropped first, because the loop below uses the rest without
    // a check.
    std::erase_if(damagablePlayerObject, [](const auto& inside) { return !inside.InSameLife(); });
    for (auto inside = damagablePlayerObject.rbegin(); inside != damagablePlayerObject.rend(); ++inside)
        (*inside)->TakeDamage(damage);
}

} // namespace qw
