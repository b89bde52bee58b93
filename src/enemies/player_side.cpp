/*
 * Sorts colliders by tag and sends damage where it belongs: a hit on the castle wall goes to the
 * battle, and one on a summon to the object itself.
 */
#include "enemies/player_side.h"

#include "battle/damagable_player_object.h"
#include "battle/game_manager.h"
#include "battle/scene_names.h"
#include "platform/physics/collider.h"

namespace qw {

bool IsPlayerSide(const Collider& collider)
{
    return collider.HasTag(Tags::kCastleWall) || collider.HasTag(Tags::kSummon);
}

bool IsWallObject(const Collider& collider)
{
    // The tag is tested first, so the component is required of summons alone. The castle wall
    // itself gives false.
    return collider.HasTag(Tags::kSummon) && collider.Require<DamagablePlayerObject>().wall;
}

void HurtPlayerSide(GameManager& battle, const Collider& target, float damage, float height)
{
    if (target.HasTag(Tags::kCastleWall))
        battle.TakeDamage(damage, height);
    else if (target.HasTag(Tags::kSummon))
        target.Require<DamagablePlayerObject>().TakeDamage(damage);
}

} // namespace qw
