/*
 * Runs a burrowing boss that, each time it has rested, dives, lobs a projectile or spits out a
 * minion. Idle rests and calls ChooseAction, and the lob and the spit both lead back to Idle. A
 * dive goes through the base's Skill1, which hands over to the tunnelling move.
 */
#include "enemies/bosses/mech_worm.h"

#include "core/sound_manager.h"
#include "enemies/minions.h"
#include "enemies/shots.h"
#include "platform/content/describe.h"
#include "platform/scene/random.h"

namespace qw {
namespace {

constexpr float kLobShare = 0.5f;
constexpr float kLobTime = 2.5f;
constexpr float kSpitTime = 4;
// Where a minion lands, from the mouth.
constexpr Vec2 kNearestSpit{0, 1}, kFarthestSpit{5, 2.5f};
constexpr float kSpitWallMargin = 1;
constexpr float kMinionFlightTime = 1;
constexpr float kMinionIdleTime = 2;

} // namespace

QW_DESCRIBE(MechWorm)
{
    QW_FIELDS(shootPos, projectileName, spawnedEnemyName);
    QW_OPERATIONS(ActiveMechWormModel);
}

void MechWorm::Validate() const
{
    Base::Validate();
    ExpectProjectile(projectileName);
    ExpectMinion(spawnedEnemyName);
}

void MechWorm::ChooseAction()
{
    // The dive is rolled first, and the lob and the spit halve what is left. At a dive chance of
    // 0.2 each of them comes up 0.4 of the time.
    if (RollBurrow())
        SwitchTo(EnemyAction::Skill1);
    else
        SwitchTo(Random::Value() < kLobShare ? EnemyAction::Attack : EnemyAction::Skill2);
}

Routine MechWorm::Idle()
{
    co_await Rest(idleTime);
    ChooseAction();
}

Routine MechWorm::Attacking()
{
    return PlayAndIdle("attack", kLobTime);
}

Routine MechWorm::Skill1()
{
    SoundManager::Instance().BurrowSound();
    return Base::Skill1();
}

Routine MechWorm::Skill2()
{
    return PlayAndIdle("skill2", kSpitTime);
}

void MechWorm::ParabolaAttack()
{
    LobAtWall(*this, projectileName, *shootPos, AttackDamage());
    PlayAttackSound();
}

void MechWorm::SkillAction(int /*skillIndex*/)
{
    const Vec2 mouth = shootPos->Position();
    // Both ends of the x range are 0 or more, so a minion never flies to the left of the mouth
    // before the clamp.
    const Vec2 flight{Random::Range(kNearestSpit.x, kFarthestSpit.x), Random::Range(kNearestSpit.y, kFarthestSpit.y)};
    ThrowMinion(*gameManager, spawnedEnemyName, mouth, ClampToField(mouth + flight, kSpitWallMargin), kMinionFlightTime,
                kMinionIdleTime);
}

} // namespace qw
