// The buffs that enemies give each other. A new one replaces the share and the time of one that is running.

#include "battle/scene_names.h"
#include "enemies/enemy_controller.h"

namespace qw {
namespace {

constexpr float kBuffStep = 0.5f;

} // namespace

// Gives the buff to every object tagged as an enemy, the caster included if it bears the tag.
// Those with cantGetBuff set are passed over here, and each Activate method may still turn the
// buff away through CanBeAffected.
void EnemyController::ActivateBuffSkill(BuffType buffType, float buffAddPercent, float buffDurationTime)
{
    for (SceneObject* object : SceneObject::FindAllTagged(Tags::kEnemy)) {
        auto& enemy = object->Require<EnemyController>();
        if (enemy.cantGetBuff)
            continue;
        switch (buffType) {
        case BuffType::Attack: enemy.ActivateAttackBuffState(buffAddPercent, buffDurationTime); break;
        case BuffType::Defense: enemy.ActivateDefenseBuffState(buffAddPercent, buffDurationTime); break;
        case BuffType::MoveSpeed: enemy.ActivateMoveSpeedBuffState(buffAddPercent, buffDurationTime); break;
        }
    }
}

void EnemyController::ActivateAttackBuffState(float addBuffPercent, float addBuffTime)
{
    if (!CanBeAffected())
        return;
    // Timer and share are written before the routine starts, so it finds them in place, and they
    // are written again on a repeat, so a running buff is renewed rather than stacked.
    attackBuffStateCurrentTimer = addBuffTime;
    // One share feeds both damage and attack speed.
    attackBuffAddDamagePercent = attackBuffAddAttackSpeedPercent = addBuffPercent;
    // The exchange raises the flag and tells whether it was already up. A second routine beside a
    // running one would end the buff on its own count.
    if (!std::exchange(attackBuffState, true))
        StartRoutine(AttackBuffStateCor());
}

Routine EnemyController::AttackBuffStateCor()
{
    co_await ShowWhileRunning("EAB", Position(), attackBuffStateCurrentTimer, kBuffStep);
    EndAttackBuff();
}

void EnemyController::EndAttackBuff()
{
    // Lowering the flag lets the next buff start a routine again; left up, it would only refresh
    // numbers that no routine is counting.
    attackBuffState = false;
    attackBuffStateCurrentTimer = attackBuffAddDamagePercent = attackBuffAddAttackSpeedPercent = 0;
}

void EnemyController::ActivateDefenseBuffState(float addBuffPercent, float addBuffTime)
{
    if (!CanBeAffected())
        return;
    defenseBuffStateCurrentTimer = addBuffTime;
    defenseBuffPercent = addBuffPercent;
    // As with the attack buff, only the first activation starts a routine; later ones just renew
    // the values.
    if (!std::exchange(defenseBuffState, true))
        StartRoutine(DefenseBuffStateCor());
}

Routine EnemyController::DefenseBuffStateCor()
{
    co_await ShowWhileRunning("EDB", Position(), defenseBuffStateCurrentTimer, kBuffStep);
    EndDefenseBuff();
}

void EnemyController::EndDefenseBuff()
{
    defenseBuffState = false;
    // The share must go back to 0 along with the flag, so that nothing reading it alone still sees
    // a buff.
    defenseBuffStateCurrentTimer = defenseBuffPercent = 0;
}

void EnemyController::ActivateMoveSpeedBuffState(float addBuffPercent, float addBuffTime)
{
    if (!CanBeAffected())
        return;
    moveSpeedBuffStateCurrentTimer = addBuffTime;
    moveSpeedBuffPercent = addBuffPercent;
    if (!std::exchange(moveSpeedBuffState, true))
        StartRoutine(MoveSpeedBuffStateCor());
}

Routine EnemyController::MoveSpeedBuffStateCor()
{
    // The end of the buff waits on this call, which is given the timer that a repeat renews.
    co_await ShowWhileRunning("EMB", Position(), moveSpeedBuffStateCurrentTimer, kBuffStep);
    EndMoveSpeedBuff();
}

void EnemyController::EndMoveSpeedBuff()
{
    moveSpeedBuffState = false;
    moveSpeedBuffStateCurrentTimer = moveSpeedBuffPercent = 0;
}

} // namespace qw
