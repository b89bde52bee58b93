/*
 * Lists the enemies on the trap and hurts each of them on every tick. Contacts pass through the
 * virtual Catch and Release, and ticks through Hurt, so a kind can add its own effect without a
 * loop of its own.
 */
#include "skills/objects/ground_trap.h"

#include "core/sound_manager.h"
#include "enemies/enemy_controller.h"
#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(GroundTrap)
{
    QW_FIELDS(attackIntervalTime, mask, groundSpriteRenderer);
    QW_STATE(damage, nextAttackDelay);
}

void GroundTrap::Validate() const
{
    Expect(attackIntervalTime > 0, "a tick interval above 0");
}

void GroundTrap::ChangeMaskLayer(int order)
{
    // With order 10 the main sprite lies at 10, the ground at 11, and the mask spans 9 to 11.
    MainSprite().order = order;
    groundSpriteRenderer->order = order + 1;
    mask->backOrder = order - 1;
    mask->frontOrder = order + 1;
}

void GroundTrap::OnDisable()
{
    // Clear alone would not undo what a kind's Catch did, such as a slow, so each enemy is
    // released first.
    enemies.ForEach([this](EnemyController& enemy) { Release(enemy); });
    enemies.Clear();
}

void GroundTrap::Update()
{
    if (TickIsDue(nextAttackDelay, attackIntervalTime))
        enemies.ForEach([this](EnemyController& enemy) { Hurt(enemy); });
}

void GroundTrap::Hurt(EnemyController& enemy)
{
    enemy.TakeDamage(damage, true);
    SoundManager::Instance().AttackSound(AttackSoundVar::Tick);
}

void GroundTrap::OnTriggerEnter(Collider& other)
{
    if (EnemyController* enemy = EnemyOf(other))
        Catch(*enemy);
}

void GroundTrap::OnTriggerExit(Collider& other)
{
    if (EnemyController* enemy = EnemyOf(other))
        Release(*enemy);
}

} // namespace qw
