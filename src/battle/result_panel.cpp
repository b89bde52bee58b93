/*
 * Ends a battle on screen: it stops time, shows victory or defeat, hands out the rewards with a
 * tile for each, and leads back to the lobby. SetGameEndPanel drives the sequence, and
 * SetRewardItem pays currency before stage rewards. An arrow won on the way is left in
 * getRewardArrow for the popup that follows. Because game time stands still until ClickBackToMain,
 * the waits here count real seconds.
 */
#include "battle/game_manager.h"
#include "core/data_manager.h"
#include "core/save_manager.h"
#include "core/sound_manager.h"
#include "core/time_manager.h"
#include "enemies/enemy_spawner.h"
#include "lobby/main_manager.h"
#include "lobby/tutorial_manager.h"
#include "platform/content/describe.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "tables/stage_info_manager.h"
#include "tables/translation.h"

#include <fmt/format.h>

#include <cmath>

namespace qw {
namespace {

constexpr float kGoldenFrogFactor = 1.2f;
/// Real seconds for which a new panel takes no touches, so that a finger still aiming cannot dismiss it.
constexpr float kPanelSettleTime = 1;
// Compared with the zero-based currentStage, so 17 is the stage shown as 18.
constexpr int kStagesForResultLesson = 17;

std::string StageLine(StageType stageType)
{
    const DataManager& data = DataManager::Instance();
    switch (stageType) {
    case StageType::Normal: return fmt::format("[ {} ]", Tr(GeneralText::StageNumber, data.currentStage + 1));
    case StageType::EndlessTower:
        return fmt::format("[ {}  {} ]", Tr(PortalText::EndlessTower),
                           Tr(GeneralText::FloorNumber, data.endlessCurrentStage + 1));
    // Other stage types have no line, and the empty text makes SetGameEndPanelMainText hide the
    // label.
    default: return {};
    }
}

} // namespace

void GameManager::DescribeResultPanel(TypeInfo& type)
{
    QW_FIELDS(gameEndPanel, victoryTitleGB, defeatTitleGB, victoryTitleText, defeatTitleText, waveText,
              rewardItemTitleText, backToMainButtonText, rewardItemGridlayout, noRewardNote, endlessBonus);
    QW_STATE(getRewardArrow);
    QW_OPERATIONS(SetGameEndPanel, SetGameEndPanelMainText, SetRewardItem, ClickBackToMain);
}

void GameManager::SetGameEndPanel(bool win, StageType stageType, float stageProgress)
{
    enemySpawner->DestroyCreatedWaveIcon();
    // They would hang in the air behind the panel, where time stands still.
    for (SceneObject* damageNumber : worldCanvas->Object().Children())
        damageNumber->SetActive(false);
    TimeManager::Instance().TimeScaleStopController();
    gameEndPanel->SetActive(true);
    victoryTitleGB->SetActive(win);
    defeatTitleGB->SetActive(!win);
    SetGameEndPanelMainText(stageType);
    SetRewardArrowExp(stageProgress, currentStageLevel);
    SetRewardItem(win, currentStageLevel, stageProgress, stageType);
    // Must follow SetRewardItem, which sets getRewardArrow. The routine takes the ID as a copy, so
    // a later change would not reach it.
    StartRoutine(GameEndPanelWaitInstantly(getRewardArrow));
    const DataManager& data = DataManager::Instance();
    if (SaveManager::Instance().tutorialActivate && win && data.currentStage >= kStagesForResultLesson &&
        !data.tutorialComplete[Lesson::ResultPanel])
        StartRoutine(Tutorial8Activate());
}

// The lesson takes over from the block panel, so the result cannot be left before it begins.
Routine GameManager::Tutorial8Activate()
{
    // The same wait as in GameEndPanelWaitInstantly, which is started just before this routine.
    co_await RealSeconds{kPanelSettleTime};
    mainManager->tutorialManager->StartTutorial(Lesson::ResultPanel, false);
}

void GameManager::SetGameEndPanelMainText(StageType stageType)
{
    victoryTitleText->text = Tr(GeneralText::Victory);
    defeatTitleText->text = Tr(GeneralText::Defeat);
    waveText->text = StageLine(stageType);
    waveText->SetActive(!waveText->text.empty());
    rewardItemTitleText->text = Tr(GeneralText::Rewards);
    backToMainButtonText->text = Tr(GeneralText::BackToLobby);
}

void GameManager::SetRewardItem(bool win, int stageLevel, float stageProgress, StageType stageType)
{
    // Without the potion the factor is 1. With it and a lab bonus of 0.5 it is 1.2 * 1.5 = 1.8,
    // and it applies to gold only.
    const float frog =
        IsPotionRunning(Potion::GoldenFrog) ? kGoldenFrogFactor * (1 + chemical_goldenFrogPotionBonus) : 1;
    // Gold grows with the progress made: a level worth 500 pays 250 at a progress of 0.5. Crystal
    // below ignores progress, and is paid only for a win.
    const float gold = frog * StageInfoManager::CalculateRewardGoldByStageLevel(stageLevel) * stageProgress;
    const float crystal = StageInfoManager::CalculateRewardCrystalByStageLevel(stageLevel);

    // A normal stage pays its gold even after a defeat. The endless tower pays nothing unless it
    // is won, and then multiplies both currencies by endlessBonus. Other stage types pay no
    // currency here, though a win still brings their stage rewards.
    if (stageType == StageType::Normal) {
        GrantCurrency(Item::Gold, gold);
        if (win)
            GrantCurrency(Item::Crystal, crystal);
    } else if (stageType == StageType::EndlessTower && win) {
        GrantCurrency(Item::Gold, endlessBonus * gold);
        GrantCurrency(Item::Crystal, crystal * endlessBonus);
    }

    // Cleared first, or the arrow of an earlier battle would be announced again. If a stage gives
    // several arrows, the last one accepted is kept.
    getRewardArrow = kNone;
    if (win)
        for (const StageRewardInfo& reward : enemySpawner->currentStageSpawnInfo.rewardInfo)
            GrantStageReward(reward);
    // Counts the tiles in the grid, so this depends on those of the previous battle having been
    // destroyed, as ClickBackToMain does.
    noRewardNote->SetActive(rewardItemGridlayout->Children().empty());
}

// The wallet keeps the fraction of a coin and shows whole coins, so the tile says by how many whole coins it rose:
// a defeat's 263.75 gold onto a whole wallet is 263, as the header will say.
void GameManager::GrantCurrency(int itemID, float amount)
{
    // Nothing earned means no tile, which keeps the note about no rewards truthful.
    if (amount <= 0)
        return;
    const DataManager& data = DataManager::Instance();
    // A reference, so that the second reading below sees what GetItem has added. Any ID other than
    // gold is read as crystal, so callers pass only these two.
    const float& wallet = itemID == Item::Gold ? data.currentGold : data.currentCrystal;
    const float shownBefore = std::floor(wallet);
    mainManager->GetItem(itemID, amount);
    // A wallet of 10.5 that gains 0.75 goes from a shown 10 to a shown 11, so the tile says 1.
    mainManager->PutItemSlot(*rewardItemGridlayout, itemID, std::floor(wallet) - shownBefore, SlotList::General);
}

// A full collection raises its own alert, and then the panel does not show what was turned away.
void GameManager::GrantStageReward(const StageRewardInfo& reward)
{
    SceneObject& grid = *rewardItemGridlayout;
    switch (reward.rewardType) {
    case StageRewardType::Item:
        mainManager->GetItem(reward.rewardItemID, reward.rewardItemAmount);
        mainManager->PutItemSlot(grid, reward.rewardItemID, reward.rewardItemAmount, SlotList::General);
        break;
    case StageRewardType::Arrow:
        // The tile and the popup both depend on the arrow having been accepted.
        if (mainManager->GetArrow(reward.rewardArrowID)) {
            mainManager->PutArrowItemSlot(grid, reward.rewardArrowID, SlotList::General);
            getRewardArrow = reward.rewardArrowID;
        }
        break;
    case StageRewardType::Rune:
        if (const Rune& rune = reward.rune; mainManager->GetRune(rune.runeType, rune.runePerkID, rune.runeTier))
            mainManager->PutRuneItemSlot(grid, rune.runeType, rune.runePerkID, rune.runeTier, SlotList::General);
        break;
    }
}

Routine GameManager::GameEndPanelWaitInstantly(int arrowID)
{
    mainManager->blockPanel->SetActive(true);
    co_await RealSeconds{kPanelSettleTime};
    // The popup opens while touches are still blocked, so no touch can reach the panel between the
    // two. Without a new arrow the ID is negative and only the wait remains.
    if (arrowID >= 0)
        mainManager->OpenGetNewArrowPopup(arrowID);
    mainManager->blockPanel->SetActive(false);
}

void GameManager::ClickBackToMain()
{
    playerSideGB->SetActive(true);
    deathCastleGB->SetActive(false);
    SoundManager::Instance().ClickSound();
    // Empties the reward grid, which SetRewardItem fills by adding tiles and never clears itself.
    mainManager->DestroyEveryCreatedItemSlot();
    // Undoes the stop made by SetGameEndPanel. Without it game time would stay frozen after the
    // panel has gone.
    TimeManager::Instance().ResetTimeScale();
    gameEndPanel->SetActive(false);
    mainManager->BackToMain();
}

} // namespace qw
