/*
 * Carries the player from the lobby into a battle and back. Starting a stage sets the music and
 * the background, then a routine moves the camera, swaps the two interfaces and starts the battle;
 * the way back mirrors it and ends with the bookkeeping and a save. Normal stages slide the
 * camera, while the others jump under a fading panel. The fade reports its end by calling an
 * operation by name, so that name has to stay registered in DescribeStageTransitions.
 */
#include "battle/game_manager.h"
#include "core/data_manager.h"
#include "core/save_manager.h"
#include "core/sound_manager.h"
#include "edition/kexo_store.h"
#include "enemies/enemy_spawner.h"
#include "lobby/daily_reward_manager.h"
#include "lobby/main_manager.h"
#include "lobby/tutorial_manager.h"
#include "market/ads_manager.h"
#include "platform/animation/tween.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_group.h"
#include "tables/stage_info_manager.h"

namespace qw {

namespace {

// Both the length of the camera's tween and the wait for it, so the two end together.
constexpr float kSlideSeconds = 0.35f;
constexpr float kFadeSeconds = 1.0f;
constexpr float kBattleMusicFade = 1.0f;
constexpr float kLobbyMusicFade = 0.01f;
/// A battle that is given up before this share of its wave counts as not begun.
constexpr float kLeastCountedProgress = 0.25f;
constexpr int kFirstBannerStage = 10;

} // namespace

void MainManager::DescribeStageTransitions(TypeInfo& type)
{
    QW_FIELDS(mainCamera, mainStateCameraPos, battleStateCameraPos, mainUI, battleUI, fadeInPanel);
    QW_OPERATIONS(ClickBasicStageStartButton, StartStage, SetBackground, TranslateBattleState, FadeBattleStateEndFunc,
                  FadeOutPanel, BackToMain, TranslateMainState, IsFullBannerDue, CheckShowFullBanner, GiveupStage);
}

void MainManager::ClickBasicStageStartButton()
{
    StageInfoManager& stages = *StageInfoManager::instance;
    const int level = DataManager::Instance().currentStage;
    const int index = StageInfoManager::CalculateNormalStageIndex(level);
    // The check also takes the fee, so it comes before any sound or transition. On failure the
    // lobby stays as it was, apart from the notice.
    if (!stages.PayEntranceFeeToStartStage(stages.normalStageSpawnInfo[index])) {
        Log::Diagnostic("couldn't pay entrance fee");
        OpenNotEnoughResourcePopup();
        return;
    }
    SoundManager::Instance().GameStartSound();
    // The index finds the stage's data, while the level is the player's own progress; both are
    // passed on because the index is computed from the level and may differ from it.
    StartStage(StageType::Normal, index, level);
}

void MainManager::StartStage(StageType stageType, int stageIndex, int stageLevel)
{
    const bool outdoors = stageType == StageType::Normal || stageType == StageType::World;
    SoundManager::Instance().FadeOutAndPlayMusic(kBattleMusicFade,
                                                 outdoors ? MusicLocation::Battle : MusicLocation::Dungeon);
    // Set before the camera moves, so that the right background is in place when the field comes
    // into view.
    SetBackground(stageType, stageIndex);
    StartRoutine(TranslateBattleState(stageType, stageIndex, stageLevel));
}

void MainManager::SetBackground(StageType stageType, int stageIndex)
{
    const BackgroundTheme theme = StageInfoManager::instance->StagesOf(stageType).at(stageIndex).backgroundTheme;
    const bool helltower = theme == BackgroundTheme::Helltower;
    gameManager->background_basic->SetActive(!helltower);
    gameManager->background_helltower->SetActive(helltower);
    // The theme's number is the place in the sprite list. Helltower has an object of its own and
    // never reaches this lookup.
    if (!helltower)
        gameManager->background_basic->Require<SpriteRenderer>().sprite =
            gameManager->background_sprite_basic[Index(theme)];
}

// A normal stage waits for the slide before it shows the battle interface and starts the battle.
// For other stages the battle starts at once, under the fade, and FadeBattleStateEndFunc brings up
// the interface a second later.
Routine MainManager::TranslateBattleState(StageType stageType, int stageIndex, int stageLevel)
{
    ShowMainUI(false);
    if (stageType == StageType::Normal) {
        co_await SlideCamera(mainStateCameraPos, battleStateCameraPos);
        battleUI->SetActive(true);
    } else {
        mainCamera->SetPosition(battleStateCameraPos);
        FadeOutPanel("FadeBattleStateEndFunc");
    }
    gameManager->StartBattle(stageType, stageIndex, stageLevel);
}

void MainManager::FadeBattleStateEndFunc()
{
    // A player who gave up under the fade may be back in the lobby already.
    battleUI->SetActive(!mainUI->IsActiveSelf());
}

void MainManager::BackToMain()
{
    ResetLobbyText();
    SoundManager::Instance().FadeOutAndPlayMusic(kLobbyMusicFade, MusicLocation::Lobby);
    StartRoutine(TranslateMainState());
}

// The order of the closing steps matters: the battle is counted before the banner check reads the
// count, and the save comes last so that it includes these changes. In the calendar's condition
// Set() stands last, so the flag is not touched while an earlier part is false.
Routine MainManager::TranslateMainState()
{
    battleUI->SetActive(false);
    const bool normalStage = gameManager->enemySpawner->currentStageType == StageType::Normal;
    if (normalStage) {
        co_await SlideCamera(battleStateCameraPos, mainStateCameraPos);
    } else {
        FadeOutPanel("");
        mainCamera->SetPosition(mainStateCameraPos);
    }
    ShowMainUI(true);
    AddSaturating(DataManager::Instance().playCount);
    CheckShowFullBanner();
    // The calendar introduces itself once, rather than waiting for the first midnight.
    if (normalStage && DataManager::Instance().tutorialComplete[Lesson::Throne] && Kexo::kFirstDailyRewardShown.Set())
        dailyRewardManager->GetDailyReward();
    if (SaveManager::Instance().tutorialActivate)
        tutorialManager->CheckTutorialStart();
    gameManager->DeactiveFieldWeapons();
    SaveManager::Instance().SaveData();
}

// From stage 10 on, a banner is due after every third battle, and after every second once
// currentStage reaches kNormalStageCount. At stage 12, below that count, a playCount of 9 is due
// and 10 is not.
bool MainManager::IsFullBannerDue(int currentStage, int playCount)
{
    const int battlesPerBanner = currentStage < StageInfoManager::kNormalStageCount ? 3 : 2;
    return currentStage >= kFirstBannerStage && playCount % battlesPerBanner == 0;
}

void MainManager::CheckShowFullBanner()
{
    const DataManager& data = DataManager::Instance();
    if (IsFullBannerDue(data.currentStage, data.playCount))
        AdsManager::Instance().ShowFullBanner();
}

void MainManager::GiveupStage()
{
    ClickExitOptionButton();
    const float progress = gameManager->enemySpawner->ReturnStageProgress();
    // Progress of 0.2 is reported as 0, while exactly 0.25 is passed on unchanged.
    gameManager->Lose(progress < kLeastCountedProgress ? 0 : progress);
}

// The buildings stay in view while the camera slides, but must not open their screens then.
void MainManager::ShowMainUI(bool shown)
{
    mainUI->SetActive(shown);
    buildingCanvas->Require<CanvasGroup>().takesTouches = shown;
}

Routine MainManager::SlideCamera(Vec2 from, Vec2 to)
{
    // Starts from a known place, wherever the camera was left.
    mainCamera->SetPosition(from);
    Tween::Move(mainCamera->Object(), to, kSlideSeconds).With(Ease::OutQuad);
    co_await Seconds{kSlideSeconds};
}

void MainManager::FadeOutPanel(const std::string& endFunc)
{
    StartRoutine(FadeInFadeOutPanelCor(endFunc));
}

// Takes the name by value: the routine outlives the call that started it, so a reference to the
// caller's temporary string would dangle across the wait.
Routine MainManager::FadeInFadeOutPanelCor(std::string endFunc)
{
    Replay(*fadeInPanel);
    co_await Seconds{kFadeSeconds};
    fadeInPanel->SetActive(false);
    if (!endFunc.empty())
        Invoke(endFunc);
}

} // namespace qw
