/*
 * Finds enemies by their colliders to hurt them, and compares a height with an enemy's box.
 */
#include "skills/area_damage.h"

#include "battle/scene_names.h"
#include "enemies/enemy_controller.h"

namespace qw {

bool HurtEnemiesAround(Vec2 center, float radius, float damage, bool activeHitEffect)
{
    const auto inside = Physics::OverlapCircle(center, radius, Layers::kEnemyObject);
    for (Collider* enemy : inside)
        enemy->Require<EnemyController>().TakeDamage(damage, activeHitEffect);
    return !inside.empty();
}

bool TreadsAt(const EnemyController& enemy, float y)
{
    const Rect box = enemy.softBoxCollider->Bounds();
    // With a box from 0 to 2 the limit is 0.5, a quarter of the height; a y below the box passes
    // too.
    return enemy.positionType.ground && y < box.min.y + (box.Center().y - box.min.y) / 2;
}

} // namespace qw
