/*
 * Ends a battle as won or lost. Win does it all in one call: it stops the spawner, clears the
 * field, opens the end panel and records the progress. A loss takes two steps. Lose stops the
 * battle and shows the game-over panel, and SetLoseRelated later clears the field and opens the
 * end panel, with tempLoseStageProgress carrying the progress from one to the other.
 */
#include "battle/game_manager.h"
#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "edition/kexo_static_manager.h"
#include "enemies/enemy_spawner.h"
#include "facilities/portal_manager.h"
#include "facilities/portal_stage.h"
#include "lobby/main_manager.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "tables/stage_info_manager.h"

namespace qw {
namespace {

constexpr float kWinMusicFade = 0.01f;
constexpr float kLossMusicFade = 1.5f;
/// Defeats that a normal win takes off the count that weakens the enemies.
constexpr int kLossesForgottenByWin = 3;

} // namespace

void GameManager::DescribeBattleEnd(TypeInfo& type)
{
    QW_FIELDS(gameoverPanel);
    QW_STATE(tempLoseStageProgress);
    QW_OPERATIONS(Win, Lose, SetLoseRelated, DeactiveAllPooledObjects);
}

void GameManager::Win()
{
    SoundManager::Instance().FadeOutMusic(kWinMusicFade);
    SoundManager::Instance().WinSound();
    UnsetBattleState();
    DeactiveAllPooledObjects();
    enemySpawner->StopAllCoroutinesInEnemySpawner();
    // The panel comes first, as it names the stage that was played.
    SetGameEndPanel(true, enemySpawner->currentStageType, 1);
    AdvanceProgress(enemySpawner->currentStageType, enemySpawner->currentStageIndex);
}

void GameManager::AdvanceProgress(StageType stageType, int stageIndex)
{
    DataManager& data = DataManager::Instance();
    // A win counts for the day and the month whatever the stage type, while the weekly count below
    // is for dungeons alone.
    AddSaturating(data.dailyQuestSolvedCondition[DailyQuest::StagesWon]);
    AddSaturating(data.monthlyQuestSolvedCondition[MonthlyQuest::StagesWon]);

    switch (stageType) {
    case StageType::Normal: {
        AddSaturating(data.currentStage, 1, kHighestStep);
        // Raised after the stage number has moved on, so a listener that reads it finds the new
        // one.
        KexoStaticManager::KexoPassLevelEvent.Invoke();
        int& loseCount = StageInfoManager::instance->loseCount;
        // Never falls below zero: 5 defeats become 2, and 2 become 0.
        loseCount = std::max(loseCount - kLossesForgottenByWin, 0);
        break;
    }
    case StageType::World:
        // A stage index outside the list throws here, before the portal is refreshed.
        data.portalWorldStageCleared.at(stageIndex) = true;
        portalManager->SetWorldPortalStages();
        break;
    case StageType::Dungeon:
        AddSaturating(data.dailyQuestSolvedCondition[DailyQuest::DungeonsWon]);
        AddSaturating(data.weeklyQuestSolvedCondition[WeeklyQuest::DungeonsWon]);
        AddSaturating(data.monthlyQuestSolvedCondition[MonthlyQuest::DungeonsWon]);
        break;
    case StageType::HellTower:
        // Floors below the first clearable one leave no mark, though the win has already been
        // counted for the quests.
        if (stageIndex >= PortalManager::kFirstClearableFloor) {
            data.portalHellTowerStageCleared.at(stageIndex) = true;
            portalManager->SetHellTowerPortalStages();
        }
        break;
    case StageType::EndlessTower:
        AddSaturating(data.endlessCurrentStage, 1, kHighestStep);
        // Follows the step up, so the button's text is reset with the new stage already in place.
        portalManager->hellTowerMap_PortalStages[PortalManager::kEndlessTowerButton]->ResetPowerText();
        break;
    }
}

void GameManager::Lose(float stageProgress)
{
    SoundManager::Instance().FadeOutMusic(kLossMusicFade);
    playerSideGB->SetActive(false);
    deathCastleGB->SetActive(true);
    gameoverPanel->SetActive(true);
    // Stays up until SetLoseRelated takes it down together with the game-over panel.
    mainManager->blockPanel->SetActive(true);
    // Kept because SetLoseRelated takes no arguments and needs it for the end panel.
    tempLoseStageProgress = stageProgress;
    enemySpawner->StopAllCoroutinesInEnemySpawner();
    UnsetBattleState();
}

void GameManager::SetLoseRelated()
{
    mainManager->blockPanel->SetActive(false);
    gameoverPanel->SetActive(false);
    // The field is cleared only now, so what was in it at the defeat is not switched off by Lose
    // itself.
    DeactiveAllPooledObjects();
    SoundManager::Instance().LoseSound();
    SetGameEndPanel(false, enemySpawner->currentStageType, tempLoseStageProgress);
}

void GameManager::DeactiveAllPooledObjects()
{
    // An object hands back its attached effects as it goes, so the list may grow meanwhile.
    for (size_t i = 0; i < pooledObjectsParent->Children().size(); ++i)
        pooledObjectsParent->Child(i).SetActive(false);
    // These are destroyed, whereas the pooled objects above are only switched off and can be
    // handed out again.
    for (SceneObject* object : instantiatedObjectsParent->Children())
        object->Destroy();
}

} // namespace qw
