/*
 * Fills a gauge for each archer as arrows hit or kill, and gives the archer a higher attack rate
 * while a full gauge drains. GetStimpack adds to the gauge and starts ActivateStimpack once it is
 * full. From then on a positive currentStimpackAttackRate blocks further gain, until the routine
 * sets it back to 0. CalculateFinalStimpackAbility has to run before the first activation, since
 * the routine copies the final rate and divides by the final duration.
 */
#include "battle/game_manager.h"
#include "core/sound_manager.h"

#include <algorithm>

namespace qw {
namespace {

/// Support archers charge this much as fast as the main archer.
constexpr float kSupportCharge = 0.33f;

} // namespace

void GameManager::CalculateFinalStimpackAbility()
{
    for (PlayerArrowInfo& archer : playerArrowInfo) {
        // Bonuses are fractions that multiply each other: a base of 2 with bonuses of 0.5 and 0.1
        // gives 2 * 1.5 * 1.1 = 3.3.
        archer.finalStimpackAttackRate =
            basicStimpackAttackRate * (1 + chemical_stimpackAttackRateBonus) * (1 + archer.stimpackAttackRateBonus);
        archer.finalStimpackDurationTime = basicStimpackDurationTime * (1 + chemical_bonusStimpackDurationTime);
    }
}

void GameManager::GetStimpack(int playerArrowInfoIndex, bool kill)
{
    GetStimpack(playerArrowInfoIndex, kill ? stimpackKillGainAmount : stimpackHitGainAmount);
}

void GameManager::GetStimpack(int playerArrowInfoIndex, float stimpackAmount)
{
    PlayerArrowInfo& archer = playerArrowInfo.at(playerArrowInfoIndex);
    // Arrows still land while the castle falls.
    if (!battleState || archer.currentStimpackAttackRate > 0)
        return;

    const float factor = playerArrowInfoIndex == kMainArcher ? 1 : kSupportCharge;
    // With an amount of 10 and bonuses of 0.2 and 0, the main archer gains 12 and a support archer
    // 3.96.
    const float gain =
        factor * stimpackAmount * (1 + chemical_stimpackGainAmountBonus) * (1 + archer.stimpackGainAmountBonus);
    archer.currentStimpackAmount = std::min(archer.currentStimpackAmount + gain, maxStimpackAmount);
    ResetStimpackGuage(playerArrowInfoIndex);
    if (archer.currentStimpackAmount >= maxStimpackAmount)
        StartRoutine(ActivateStimpack(playerArrowInfoIndex));
}

Routine GameManager::ActivateStimpack(int playerArrowInfoIndex)
{
    PlayerArrowInfo& archer = playerArrowInfo[playerArrowInfoIndex];
    SoundManager::Instance().StimpackSound();
    archer.stimpack->SetActive(true);
    // Copied once, so a recalculation during the effect changes the drain speed below but not this
    // rate.
    archer.currentStimpackAttackRate = archer.finalStimpackAttackRate;

    while (archer.currentStimpackAmount > 0) {
        // A full gauge empties in finalStimpackDurationTime seconds whatever its maximum: with a
        // maximum of 100 and 5 seconds, a frame of 0.1 seconds takes 2.
        archer.currentStimpackAmount -= Time::Delta() / archer.finalStimpackDurationTime * maxStimpackAmount;
        ResetStimpackGuage(playerArrowInfoIndex);
        co_await NextFrame{};
    }

    archer.currentStimpackAmount = 0;
    archer.currentStimpackAttackRate = 0;
    archer.stimpack->SetActive(false);
}

void GameManager::ResetStimpackGuage(int playerArrowInfoIndex)
{
    const PlayerArrowInfo& archer = playerArrowInfo[playerArrowInfoIndex];
    // The last drain step can take the amount below 0, and the clamp keeps the bar from being
    // drawn with a negative scale.
    archer.stimpackGuageForward->SetLocalScale({1, Clamp01(archer.currentStimpackAmount / maxStimpackAmount)});
}

void GameManager::StimpackGuageObjectActive(bool active)
{
    for (const PlayerArrowInfo& archer : playerArrowInfo)
        archer.stimpackGuage->SetActive(active && archer.equipped);
}

void GameManager::DeactivateStimpackObject()
{
    // Hides the effect objects only. Amounts, rates and running routines stay as they are.
    for (const PlayerArrowInfo& archer : playerArrowInfo)
        archer.stimpack->SetActive(false);
}

} // namespace qw
