/*
 * Makes a melee enemy's strike its last act: Attacking only sets the trigger and ends a frame
 * later, while Attack lands the inherited blow, shows the explosion and then kills the attacker
 * itself.
 */
#include "enemies/kinds/self_destruct_enemy.h"

#include "battle/game_manager.h"
#include "battle/object_pooler.h"
#include "battle/scene_names.h"
#include "platform/animation/animator.h"
#include "platform/content/describe.h"

namespace qw {
namespace {

constexpr float kExplosionTime = 3;

} // namespace

QW_DESCRIBE(SelfDestructEnemy)
{
    QW_FIELDS(explosionName);
}

void SelfDestructEnemy::Validate() const
{
    Base::Validate();
    ExpectPool(Poolers::kEffects, explosionName);
}

Routine SelfDestructEnemy::Attacking()
{
    bodyAnimator->SetTrigger("attack");
    co_await NextFrame{};
}

void SelfDestructEnemy::Attack()
{
    Base::Attack();
    // The blow may have ended the battle, and cleared the field.
    if (!IsInPlay())
        return;
    // Comes before Dead(), so that the centre is read while the enemy is still in play.
    gameManager->effectObjectPooler->ShowEffect(explosionName, Center(), kExplosionTime);
    Dead();
}

} // namespace qw
