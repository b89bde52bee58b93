/*
 * Tests the ways between screens: from the title to the lobby, from the lobby to its buildings,
 * and into and out of battle. Scripts tap objects by path, and the checks then read which screens
 * are active, what the header shows and which stage the battle has taken up. Several cases stop
 * part way through a slide or a fade, since what may be touched or seen changes before it ends.
 * Stage tables and the player's record are changed in place to reach late stages and rare themes.
 */
#include "battle/game_manager.h"
#include "enemies/enemy_spawner.h"
#include "facilities/lab_manager.h"
#include "lobby/intro_controller.h"
#include "lobby/lobby_test.h"
#include "lobby/tutorial_manager.h"
#include "platform/audio/silent_output.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/stage_info_manager.h"

namespace qw {
namespace {

using Lobby = LobbyTest;

TEST(Title, CannotBePassedUntilTheBarIsFullAndThenWaits)
{
    Session session{{}};
    IntroController& title = FindComponent<IntroController>();
    // Asking for the next scene this early must do nothing, as loading has not finished.
    title.LoadNextScene();
    session.RunFrame();
    EXPECT_TRUE(ListTappable().empty());

    ASSERT_TRUE(session.WaitUntil([&] { return title.touchToStartGB->IsActive(); }, 600));
    EXPECT_EQ(title.loadingBarImage->FillAmount(), 1);
    // With the bar full the title must stay until it is touched: no lobby appears by itself, and
    // one control can be tapped.
    session.Wait(2);
    EXPECT_EQ(SceneObject::Find("MainManager"), nullptr);
    EXPECT_EQ(ListTappable().size(), 1u);
}

// The count-down stands a space apart in the type of the whole header, and the widest line still fits it.
TEST_F(Lobby, EnergyBelowTheCapCountsDown)
{
    // Size on the screen after fitting and scaling, so that labels under differently scaled
    // parents can be compared.
    const auto pixels = [](const Text& label) {
        return label.Fitted().FittedSize() * std::abs(label.Object().WorldScale().y) * kPixelsPerUnit;
    };
    const Text& gold = ObjectAt("LobbyHeader/GoldCounter/Value").Require<Text>();
    // One energy comes every 180 seconds. A play time of 180 * 7 + 20 is 20 seconds into a turn,
    // which leaves 160, or 02:40, and a play time of 1 leaves 179, or 02:59. Throne experience
    // raises the cap from 30 to 80, and at the cap there is no count-down.
    const struct {
        float energy, throneExp, playTime;
        const char* shown;
    } cases[] = {
        {29, 0, 180 * 7 + 20, "29/30 [02:40]"},
        {79, 1e9f, 1, "79/80 [02:59]"},
        {30, 0, 20, "30/30"},
    };
    for (const auto& example : cases) {
        data.currentEnergy = example.energy;
        data.accumulatedThroneExp = example.throneExp;
        data.sumOfPlayTime = example.playTime;
        lobby.ResetLobbyEnergyText();
        const Text& energy = *lobby.lobby_energyText;
        EXPECT_EQ(energy.Shown(), std::string(example.shown));
        EXPECT_FALSE(energy.Fitted().Overflows()) << example.shown;
        EXPECT_NEAR(pixels(energy), pixels(gold), 0.5f) << example.shown;
        EXPECT_FLOAT_EQ(energy.Fitted().FittedSize(), energy.fontSize) << example.shown << " is not shrunk to fit";
    }

    // The maps' keys count down beside their energy in the same way.
    data.currentStage = 40;
    // One key below the cap of 10, as a full count would show no timer.
    data.currentSlimeKey = 9;
    Play("tap PortalButton\nwait 1\ntap DungeonTab\nwait 1");
    const Text& keys = ObjectAt("PortalFrame/SlimeKeys/Value").Require<Text>();
    // Only the form of the timer is compared, because seconds pass while the map opens.
    EXPECT_THAT(std::string(keys.Shown()), testing::MatchesRegex("9/10 \\[[0-5][0-9]:[0-5][0-9]\\]"));
    EXPECT_NEAR(pixels(keys), pixels(ObjectAt("PortalFrame/Energy/Value").Require<Text>()), 0.5f);
}

TEST_F(Lobby, EachButtonOpensItsOwnScreenAndTheHeaderFollows)
{
    // `header` names the one entry of the three that the screen shows, and an empty one means that
    // all three are hidden.
    struct Case {
        std::string button, screen, header;
    };
    const Case cases[] = {
        {"LabButton", "LabPopup", "CrystalCounter"},
        {"ClosetButton", "ClosetPopup", "CrystalCounter"},
        {"SpinhouseButton", "SpinHousePopup", "TicketCounter"},
        {"ThroneButton", "ThronePopup", "ThroneInfo"},
        {"DepotButton", "DepotPopup", "ThroneInfo"},
        {"MarketButton", "MarketPopup", "ThroneInfo"},
        {"ArmoryButton", "TeamEquipPanel", ""},
        {"PortalButton", "PortalPanel", ""},
    };
    for (const Case& opened : cases) {
        SCOPED_TRACE(opened.button);
        Play("tap BuildingCanvas/" + opened.button);
        // Every other screen is checked as well, so one left open behind the new one fails.
        for (const Case& other : cases)
            EXPECT_EQ(Shown(other.screen), other.screen == opened.screen) << other.screen;
        for (const std::string entry : {"CrystalCounter", "TicketCounter", "ThroneInfo"})
            EXPECT_EQ(Shown("LobbyHeader/" + entry), entry == opened.header) << entry;
        lobby.ClickGotoLobbyButton();
    }
}

TEST_F(Lobby, WhatALessonHasYetToOpenRefusesATapAloudAndOpensNothing)
{
    data.tutorialComplete[Lesson::Closet] = false;
    data.tutorialComplete[Lesson::FacilityLab] = false;
    // The locks do not follow the flags by themselves here, so they are worked out again after the
    // change.
    FindComponent<TutorialManager>().ResetTutorialLock();
    SilentOutput& audio = World::Current().Use<SilentOutput>();
    // Earlier sounds are dropped first, so the last one heard belongs to this tap. A tap that
    // makes no sound counts as not refused.
    const auto refused = [&](const std::string& path) {
        audio.oneShots.clear();
        Play("tap " + path + "\n wait 0.1");
        return !audio.oneShots.empty() && audio.oneShots.back().clip == "effects/error";
    };
    EXPECT_TRUE(refused("BuildingCanvas/ClosetSite"));
    EXPECT_FALSE(Shown("ClosetPopup"));
    Play("tap LabButton");
    EXPECT_TRUE(refused("LabWindow/Tabs/FacilityTab"));
    // The lab stays on its first page, so the tap on the locked tab did not turn it.
    EXPECT_EQ(FindComponent<LabManager>().currentContentIndex, 0);
}

TEST_F(Lobby, ALateStagePlaysARepeatedRowAtItsOwnLevelAfterTheSlide)
{
    data.currentStage = 300;
    // Stage 300 has its enemies and its fee from row 210, while the level stays 300.
    const int fee = StageInfoManager::instance->normalStageSpawnInfo[210].needFeeCount;
    Play("tap StartButton\n wait 0.1");
    EXPECT_FALSE(GameManager::battleState);
    EXPECT_TRUE(ListTappable().empty());

    // At 0.1 seconds the slide is still running, with no battle and nothing to tap. By 0.4 seconds
    // the battle has begun.
    session.Wait(0.3f);
    EXPECT_TRUE(GameManager::battleState);
    EXPECT_EQ(lobby.mainCamera->Position(), lobby.battleStateCameraPos);
    EXPECT_EQ(lobby.gameManager->enemySpawner->currentStageIndex, 210);
    EXPECT_EQ(lobby.gameManager->currentStageLevel, 300);
    EXPECT_EQ(data.currentEnergy, 30 - fee);
    EXPECT_EQ(data.dailyQuestSolvedCondition[DailyQuest::EnergySpent], fee);
}

TEST_F(Lobby, AMapStageStartsAtOnceUnderTheFadeInItsOwnScenery)
{
    StageInfoManager& stages = *StageInfoManager::instance;
    GameManager& battle = *lobby.gameManager;
    // A table of one row, copied from the first normal stage, so the theme set below is all that
    // differs.
    stages.hellTowerStageSpawnInfo = {stages.normalStageSpawnInfo[0]};
    stages.hellTowerStageSpawnInfo[0].backgroundTheme = BackgroundTheme::Helltower;

    lobby.StartStage(StageType::HellTower, 0, 0);
    EXPECT_TRUE(GameManager::battleState);
    EXPECT_TRUE(battle.background_helltower->IsActive());
    EXPECT_FALSE(battle.background_basic->IsActive());
    // The battle already runs, but its controls stay hidden until the fade is over.
    EXPECT_FALSE(Shown("BattleUI"));
    session.Wait(1.1f);
    EXPECT_TRUE(Shown("BattleUI"));
    EXPECT_FALSE(Shown("FadePanel"));

    stages.normalStageSpawnInfo[0].backgroundTheme = BackgroundTheme::Magic;
    // Normal themes share one background object and change its sprite, while the tower has an
    // object of its own that must be switched off again.
    lobby.SetBackground(StageType::Normal, 0);
    EXPECT_FALSE(battle.background_helltower->IsActive());
    EXPECT_EQ(battle.background_basic->Require<SpriteRenderer>().sprite.Name(), "field-magic/ground");
}

TEST_F(Lobby, GivingUpCountsProgressFromAQuarterOfTheWave)
{
    data.currentStage = 1;
    EnemySpawner& spawner = *lobby.gameManager->enemySpawner;
    // Out of 100 seconds, 76 left means 24 done, which counts as nothing, and 75 left means
    // exactly a quarter, which counts in full as 0.25.
    for (const auto& [left, counted] : {std::pair{76.0f, 0.0f}, {75.0f, 0.25f}}) {
        Play("tap StartButton\n wait 1\n back");
        // The back key has opened the options, which stop time, so these values hold until the tap
        // on the leave button.
        spawner.currentWaveTotalTime = 100;
        spawner.currentWaveLeftTime = left;
        Play("tap OptionPopup/LeaveButton");
        EXPECT_EQ(lobby.gameManager->tempLoseStageProgress, counted);
        // Returns to the lobby, where the next round finds its start button again.
        Play("until shown:ResultBackButton == true 10\n wait 3\n tap ResultBackButton\n wait 0.5");
    }
}

TEST(FullBanner, IsDueMoreOftenAsThePlayerAdvances)
{
    // The rows stand on either side of stages 10 and 270. Three battles are due at 10 but not at
    // 9, and four at 270 but not at 269. Three are not due at 270, so a later stage changes which
    // counts qualify and does not just add more of them.
    const std::tuple<int, int, bool> cases[] = {
        {9, 3, false}, {10, 3, true}, {269, 4, false}, {270, 4, true}, {270, 3, false}};
    for (const auto& [stage, battles, due] : cases)
        EXPECT_EQ(MainManager::IsFullBannerDue(stage, battles), due) << stage << ", " << battles;
}

} // namespace
} // namespace qw
