/*
 * Works out the experience that each equipped archer's arrow earns from a battle, adds it to the
 * saved arrow data and plays the gain on the result panel's bars. SetRewardArrowExp fills a row
 * and passes the sum from CalculateRewardArrowExp to GetArrowExp, which settles the new level and
 * experience at once. ApplyExpAnimation only replays that change from copies of the old and new
 * values, so the saved result does not wait for the bars.
 */
#include "battle/game_manager.h"
#include "core/data_manager.h"
#include "facilities/closet_manager.h"
#include "platform/animation/animator.h"
#include "platform/content/describe.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/arrow_info_manager.h"
#include "tables/stage_info_manager.h"
#include "tables/translation.h"

#include <cmath>

namespace qw {
namespace {

constexpr float kBrainPotionBonus = 0.2f;
constexpr float kExpChipFactor = 2;
/// Real seconds from the panel's opening until the bars begin to move.
constexpr float kBarDelay = 1.75f;

int MaxLevel(int tier)
{
    return ArrowInfoManager::instance->arrowExpInfo[tier].arrowMaxLevel;
}

float Need(int level, int tier)
{
    return ArrowInfoManager::instance->ArrowNeedExpAmount(level, tier);
}

} // namespace

void GameManager::DescribeArrowExperience(TypeInfo& type)
{
    QW_FIELDS(battleResultArrowInfoRef, guageBarSpeed);
    QW_OPERATIONS(SetRewardArrowExp, CalculateRewardArrowExp, GetArrowExp);
}

void GameManager::SetRewardArrowExp(float stageProgress, int stageLevel)
{
    for (int position = 0; position < kArcherCount; ++position) {
        const BattleResultArrowInfoRef& row = battleResultArrowInfoRef[position];
        const PlayerArrowInfo& archer = playerArrowInfo[position];
        row.arrowSlotGB->SetActive(archer.equipped);
        if (!archer.equipped)
            continue;

        const ArrowInfo& arrow = ArrowInfoManager::instance->InfoOfOwned(archer.dataIndex);
        row.titleText->text = Tr(arrow.title);
        row.arrowImage->ShowAtNativeSize(arrow.sprite);
        row.arrowShadowImage->ShowAtNativeSize(arrow.sprite);
        // Hidden first, since GetArrowExp below shows it again only when a level is gained.
        row.levelupText->SetActive(false);
        row.levelupText->text = Tr(GeneralText::LevelUp);
        GetArrowExp(position, CalculateRewardArrowExp(position, stageLevel, stageProgress));
    }
}

float GameManager::CalculateRewardArrowExp(int positionIndex, int stageLevel, float stageProgress) const
{
    const float base = StageInfoManager::instance->CalculateRewardArrowExpByStageLevel(stageLevel);
    // The potion's own bonus scales the 0.2, not the whole factor: a bonus of 0.5 gives 1 + 0.2 *
    // 1.5 = 1.3. With a base of 100, the chip running, half the stage done and no other bonus, the
    // reward is 2 * 1.3 * 100 * 0.5 = 130.
    const float brain = IsPotionRunning(Potion::Brain) ? 1 + kBrainPotionBonus * (1 + chemical_brainPotionBonus) : 1;
    const float chip = DataManager::Instance().expChipTimer > 0 ? kExpChipFactor : 1;
    return chip * brain * base * (1 + special_getAdditionalArrowExpBonus) * (1 + closetManager->addArrowExp) *
           (1 + playerArrowInfo.at(positionIndex).arrowExpBonusAmount) * stageProgress;
}

void GameManager::GetArrowExp(int positionIndex, float earningExpAmount)
{
    const BattleResultArrowInfoRef& row = battleResultArrowInfoRef.at(positionIndex);
    CurrentArrowInfo& arrow = DataManager::Instance().currentArrowInfo.at(playerArrowInfo[positionIndex].dataIndex);
    const int tier = arrow.currentTier;
    row.ShowLevel(arrow.currentLevel);
    // An arrow already at its tier's top level gets a full bar and no routine, and its saved
    // experience stays as it is.
    if (arrow.currentLevel >= MaxLevel(tier)) {
        row.ShowMaxLevel(1);
        return;
    }
    row.ShowExp(arrow.currentExp, Need(arrow.currentLevel, tier));

    // Experience beyond the cap goes on paying for the levels above it, which the arrow does not get.
    int level = arrow.currentLevel;
    float exp = arrow.currentExp + earningExpAmount;
    // Meeting the need exactly does not raise the level. With 80 saved, 50 earned and a need of
    // 100, the sum of 130 buys one level and leaves 30.
    while (earningExpAmount >= 0 && exp > Need(level, tier)) {
        exp -= Need(level++, tier);
        row.levelupText->SetActive(true);
    }
    level = std::min(level, MaxLevel(tier));

    // Comes before the two assignments below, as the routine copies the old level and experience
    // for its starting point.
    StartRoutine(ApplyExpAnimation(positionIndex, arrow.currentLevel, arrow.currentExp, level, exp, tier));
    arrow.currentLevel = level;
    arrow.currentExp = exp;
}

// Game time stands still under the panel, so the bar moves by frames.
Routine GameManager::ApplyExpAnimation(int positionIndex, int currentLevel, float currentExp, int expectedLevel,
                                       float expectedExp, int currentTier)
{
    const BattleResultArrowInfoRef& row = battleResultArrowInfoRef[positionIndex];
    // A share of a full bar per frame. Multiplied by the need, it moves every bar at the same
    // pace, whatever the level costs.
    const float step = Time::kPhysicsStep * guageBarSpeed;
    float need = Need(currentLevel, currentTier);
    co_await RealSeconds{kBarDelay};

    while (currentLevel < expectedLevel) {
        while (currentExp < need) {
            co_await NextFrame{};
            currentExp += step * need;
            row.ShowExp(currentExp, need);
        }
        // Drops what the last step overshot, so that the next level's bar starts empty.
        currentExp = 0;
        need = Need(++currentLevel, currentTier);
        row.ShowLevel(currentLevel);
        row.ShowExp(currentExp, need);
        row.arrowSlotGB->Require<Animator>().SetTrigger("levelUp");
    }

    if (expectedLevel >= MaxLevel(currentTier)) {
        while (currentExp < need) {
            co_await NextFrame{};
            currentExp += step * need;
            row.ShowMaxLevel(currentExp / need);
        }
        row.ShowMaxLevel(1);
    } else {
        // Stops within one step of the goal and then shows the exact figure, so the bar cannot
        // swing to and fro around it. The sign lets it run down as well as up.
        while (std::abs(expectedExp - currentExp) > step * need) {
            co_await NextFrame{};
            currentExp += std::copysign(step * need, expectedExp - currentExp);
            row.ShowExp(currentExp, need);
        }
        row.ShowExp(expectedExp, need);
    }
}

} // namespace qw
