/*
 * Gives the ground trap a short fixed life and adds bleeding to each of its hits.
 */
#include "skills/objects/penetrate.h"

#include "enemies/enemy_controller.h"
#include "platform/content/describe.h"

namespace qw {
namespace {

constexpr float kLifeTime = 0.6f;

} // namespace

QW_DESCRIBE(Penetrate)
{
    QW_FIELDS(arrowSpriteRenderer);
}

void Penetrate::OnObjectSpawn()
{
    Base::OnObjectSpawn();
    After(kLifeTime, [this] { DisableItself(); });
}

void Penetrate::Hurt(EnemyController& enemy)
{
    Base::Hurt(enemy);
    // Passes on the damage of one tick, which the cast has already scaled by the interval.
    enemy.ActivateBleedingState(damage);
}

} // namespace qw
