/*
 * Runs the timed boosts: a countdown for each potion and one for the experience chip, kept in
 * DataManager. The Get methods add time, while the Reduce methods take elapsed time off and then
 * redraw the icons and clocks of battle and lobby. The Shell potion also feeds the wall's maximum
 * hit points, so its start and its end lead to a recalculation.
 */
#include "battle/game_manager.h"
#include "core/data_manager.h"
#include "core/time_manager.h"
#include "platform/ui/text.h"
#include "tables/translation.h"

#include <fmt/format.h>

#include <algorithm>

namespace qw {
namespace {

std::string PotionTimeText(float seconds)
{
    return fmt::format("{:02}:{:02}", TimeManager::ReturnMinutes(seconds), TimeManager::ReturnLeftSeconds(seconds));
}

std::string ExpChipTimeText(float seconds)
{
    if (seconds > TimeManager::kDay)
        return Tr(GeneralText::DaysLeft, TimeManager::ReturnDays(seconds));
    return fmt::format("{:02}:{:02}", TimeManager::ReturnHours(seconds), TimeManager::ReturnLeftMinutes(seconds));
}

} // namespace

bool GameManager::IsPotionRunning(int potionIndex)
{
    return DataManager::Instance().buffPotionTimer[potionIndex] > 0;
}

void GameManager::GetBuffPotion(int potionIndex, int potionCount)
{
    // Time stacks on what is left. With a buffPotionTime of 600, two potions and a bonus of 0.5,
    // this adds 600 * 2 * 1.5 = 1800 seconds.
    DataManager::Instance().buffPotionTimer.at(potionIndex) +=
        buffPotionTime * potionCount * (1 + chemical_potionDurationBonus);
    CalculateFinalMaxCastleHP();
    ResetHPGuage();
}

void GameManager::ReducePotionTime(float second)
{
    auto& timers = DataManager::Instance().buffPotionTimer;
    if (std::ranges::max(timers) <= 0)
        return;

    // Read before the timers move, since the wall's maximum needs recalculating only in the call
    // that ends Shell.
    const bool hadShell = IsPotionRunning(Potion::Shell);
    for (float& timer : timers)
        if (timer > 0)
            timer = std::max(timer - second, 0.0f);
    if (hadShell && !IsPotionRunning(Potion::Shell)) {
        CalculateFinalMaxCastleHP();
        ResetHPGuage();
    }
    ResetPotionUI();
}

void GameManager::ResetPotionUI()
{
    for (int i = 0; i < Potion::Count; ++i) {
        buffPotionGB[i]->SetActive(IsPotionRunning(i));
        buffPotionGBForLobby[i]->SetActive(IsPotionRunning(i));
        buffPotionTimerText[i]->text = buffPotionTimerTextForLobby[i]->text =
            PotionTimeText(DataManager::Instance().buffPotionTimer[i]);
    }
}

void GameManager::GetBuffExpchip(int chipCount)
{
    DataManager::Instance().expChipTimer += expChipTime * chipCount;
}

void GameManager::ReduceExpchipTime(float second)
{
    float& timer = DataManager::Instance().expChipTimer;
    // The call that reaches 0 still redraws and so hides the chip; later ones stop here.
    if (timer <= 0)
        return;
    timer = std::max(timer - second, 0.0f);
    ResetExpchipUI();
}

void GameManager::ResetExpchipUI()
{
    const float timer = DataManager::Instance().expChipTimer;
    buffXPChipGB->SetActive(timer > 0);
    buffXPChipGBForLobby->SetActive(timer > 0);
    buffXPChipTimerText->text = buffXPChipTimerTextForLobby->text = ExpChipTimeText(timer);
}

} // namespace qw
