// The small bar that shows over an enemy for a while after each hit: its armor while it has any, then its hit points.

#include "enemies/enemy_controller.h"

namespace qw {
namespace {

constexpr float kShowTime = 2;
constexpr float kShowStep = 0.2f;

void SetLength(SceneObject& bar, float value, float maximum)
{
    // Without a maximum there is no ratio to show, and the bar keeps its length.
    if (maximum > 0)
        bar.SetLocalScale({Clamp01(value / maximum), 1});
}

} // namespace

// Puts the bar back to its unhurt state. The zeroed timer lets the next hit count as the first and
// start ShowHpStatus again.
void EnemyController::HideHpBar()
{
    hpShowTimer = 0;
    if (!hpSetGameObject)
        return;
    hpfgTransform->SetLocalScale(1);
    armorfgTransform->SetLocalScale(1);
    hpSetGameObject->SetActive(false);
}

void EnemyController::ShowBar(bool armor) const
{
    armorfgTransform->SetActive(armor);
    hpfgTransform->SetActive(!armor);
}

void EnemyController::SetArmorInfo()
{
    if (basicArmor > 0 && armorGameObject)
        armorGameObject->SetActive(true);
    if (hpSetGameObject)
        ShowBar(basicArmor > 0);
}

// Shows one bar at a time: hit points appear only once the armor is used up.
void EnemyController::ResetHpBar()
{
    if (!hpSetGameObject)
        return;
    ShowBar(currentArmor > 0);
    if (currentArmor > 0)
        SetLength(*armorfgTransform, currentArmor, finalMaxArmor);
    else
        SetLength(*hpfgTransform, currentHp, finalMaxHp);
}

void EnemyController::ShowingHpStatus()
{
    // Read before the timer is refilled. A hit while the bar is up only refills hpShowTimer;
    // starting a second ShowHpStatus would let two routines switch the same bar.
    const bool shown = hpShowTimer > 0;
    hpShowTimer = kShowTime;
    if (!shown && hpSetGameObject)
        StartRoutine(ShowHpStatus());
    ResetHpBar();
}

Routine EnemyController::ShowHpStatus()
{
    hpSetGameObject->SetActive(true);
    co_await CountDown(hpShowTimer, kShowStep);
    hpSetGameObject->SetActive(false);
}

} // namespace qw
