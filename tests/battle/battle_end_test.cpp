/*
 * Wins and loses battles and compares what is paid, saved and shown. Begin starts a quiet battle
 * at the first stage, then swaps in the stage type, index and rewards a test wants. Win or Lose
 * settles it, and Leave goes back to the lobby, which has to happen before the same test begins
 * another battle. Amounts are read from data, tiles from the children of the reward grid, and
 * texts through scripts given to Play. The last two tests hold a tile with raw presses, and the
 * final one compares screenshots.
 */
#include "battle/battle_test.h"
#include "core/time_manager.h"
#include "enemies/enemy_controller.h"
#include "lobby/common_item_slot.h"
#include "lobby/main_manager.h"
#include "platform/base/numbers.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/screenshot.h"
#include "platform/ui/canvas.h"
#include "platform/ui/geometry.h"
#include "platform/ui/text.h"
#include "tables/arrow_info_manager.h"
#include "tables/perk_info_manager.h"
#include "tables/stage_info_manager.h"
#include "tables/translation.h"

namespace qw {
namespace {

class BattleEnd : public BattleTest {
protected:
    /// A battle at the first stage's level, made to count as a stage of any type.
    void Begin(StageType type, int index = 0, std::vector<StageRewardInfo> rewards = {})
    {
        // Energy, gold, crystal and stage are set anew, so that several battles in one test start
        // alike. Rubies are left as they are.
        data.currentEnergy = 30;
        data.currentGold = data.currentCrystal = 0;
        data.currentStage = 0;
        BeginQuietBattle();
        // These are set after the start, so the battle runs with the first stage's level while its
        // end is settled by the given type, index and rewards.
        game.enemySpawner->currentStageType = type;
        game.enemySpawner->currentStageIndex = index;
        game.enemySpawner->currentStageSpawnInfo.rewardInfo = std::move(rewards);
    }

    void Lose(float progress)
    {
        // The panel comes some time after the defeat, once the castle has fallen. Tests that need
        // a moment in between call game.Lose themselves.
        game.Lose(progress);
        Play("until shown:ResultPanel == true 5");
    }

    // Needs the result panel to be up. The first wait gives the back button time to become usable,
    // the second lets the lobby return.
    void Leave() { Play("wait 1.2\ntap ResultBackButton\nwait 1.2"); }
    size_t SlotsShown() const { return game.rewardItemGridlayout->Children().size(); }

    static StageRewardInfo Arrow(int id)
    {
        return {.rewardType = StageRewardType::Arrow, .rewardArrowID = id, .rune = {}};
    }

    CurrentArrowInfo& arrow = data.currentArrowInfo[0];
};

TEST_F(BattleEnd, PaysByStageTypeAndOutcome)
{
    const float crystal = StageInfoManager::CalculateRewardCrystalByStageLevel(0);
    // The order of the two tower rows matters: the win moves the tower on, and Begin does not
    // reset it, so the lost battle is on floor 2. A defeat at a normal stage pays by progress, 0.5
    // x 500 = 250 gold, but in the tower nothing.
    const struct {
        StageType type;
        bool win;
        float gold, crystal, ruby;
        const char* stageLine;
    } cases[] = {
        {StageType::Normal, true, 500, crystal, 7, "[ Stage 1 ]"},
        {StageType::Normal, false, 250, 0, 0, "[ Stage 1 ]"},
        {StageType::EndlessTower, true, 1000, 2 * crystal, 7, "[ Endless Tower  Floor 1 ]"},
        {StageType::EndlessTower, false, 0, 0, 0, "[ Endless Tower  Floor 2 ]"},
        {StageType::World, true, 0, 0, 7, ""},
        {StageType::Dungeon, false, 0, 0, 0, ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << Index(expected.type) << (expected.win ? " won" : " lost"));
        // Begin does not clear the rubies, so those of the previous case would be added to this
        // one.
        data.currentRuby = 0;
        Begin(expected.type, 0, {{.rewardItemID = Item::Ruby, .rewardItemAmount = 7, .rune = {}}});
        expected.win ? game.Win() : Lose(0.5f);
        EXPECT_EQ(data.currentGold, expected.gold);
        EXPECT_EQ(data.currentCrystal, expected.crystal);
        EXPECT_EQ(data.currentRuby, expected.ruby);
        // An amount of zero gets no tile, so each currency that was paid adds one.
        EXPECT_EQ(SlotsShown(), size_t{0} + (expected.gold > 0) + (expected.crystal > 0) + (expected.ruby > 0));
        EXPECT_EQ(Play("print text:StageLine"), std::string(expected.stageLine) + "\n");
        Leave();
    }
}

TEST_F(BattleEnd, AWinMovesOnlyItsOwnProgressOn)
{
    StageInfoManager::instance->loseCount = 5;
    for (const auto& [type, index] : {std::pair{StageType::World, 3},
                                      {StageType::Dungeon, 0},
                                      {StageType::HellTower, 8},
                                      {StageType::HellTower, 9},
                                      {StageType::Normal, 0}}) {
        Begin(type, index);
        game.Win();
        // Begin puts the stage back to 0, so the comparison with a bool expects 1 after the normal
        // stage and 0 after the portal stages.
        EXPECT_EQ(data.currentStage, type == StageType::Normal);
        Leave();
    }
    EXPECT_TRUE(data.portalWorldStageCleared[3]);
    // Winning at index 8 of this tower leaves no mark, winning at index 9 does.
    EXPECT_FALSE(data.portalHellTowerStageCleared[8]);
    EXPECT_TRUE(data.portalHellTowerStageCleared[9]);
    EXPECT_EQ(data.dailyQuestSolvedCondition[DailyQuest::StagesWon], 5);
    EXPECT_EQ(data.weeklyQuestSolvedCondition[WeeklyQuest::DungeonsWon], 1);
    // Five wins bring the count from 5 down to 2, so two of them left it alone.
    EXPECT_EQ(StageInfoManager::instance->loseCount, 2);
}

TEST_F(BattleEnd, PotionsAndChipsRaiseTheRewards)
{
    Begin(StageType::Normal);
    data.buffPotionTimer[Potion::GoldenFrog] = data.buffPotionTimer[Potion::Brain] = data.expChipTimer = 60;
    game.chemical_goldenFrogPotionBonus = game.chemical_brainPotionBonus = 0.5f;
    // With the chip and the potion this comes to 2 x 1.3 x 250 x 0.5 = 325.
    EXPECT_FLOAT_EQ(game.CalculateRewardArrowExp(kMainArcher, 0, 0.5f), 2 * 1.3f * 250 * 0.5f);
    game.Win();
    // The frog potion's own 1.2 times 1 + 0.5 gives 1.8, hence 900 gold instead of 500.
    EXPECT_FLOAT_EQ(data.currentGold, 1.8f * 500);
}

// The wallet keeps the fraction of a coin and shows whole coins: the tile says by how many it rose.
TEST_F(BattleEnd, TheGoldTileShowsWhatTheWalletGains)
{
    const struct {
        StageType type;
        bool win;
        float progress, frogBonus, walletBefore;
        const char* tile;
    } cases[] = {
        {StageType::Normal, false, 0.5275f, -1, 0, "263"},       // 263.75 paid
        {StageType::Normal, false, 0.5955f, -1, 0, "297"},       // 297.75 paid
        {StageType::Normal, false, 0.5275f, -1, 40.5f, "264"},   // 40.5 and 263.75 make 304.25
        {StageType::Normal, true, 1, 0.05f, 0, "630"},           // 1.2 x 1.05 x 500
        {StageType::EndlessTower, true, 1, 0.05f, 0.75f, "1260"} // twice that, onto 0.75
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(testing::Message() << example.tile);
        Begin(example.type);
        // Has to follow Begin, which empties the wallet.
        data.currentGold = example.walletBefore;
        // A bonus of -1 stands for no potion at all. That differs from a bonus of 0, where a
        // running potion still multiplies by 1.2.
        data.buffPotionTimer[Potion::GoldenFrog] = example.frogBonus >= 0 ? 60 : 0;
        game.chemical_goldenFrogPotionBonus = std::max(example.frogBonus, 0.0f);
        const float frog = example.frogBonus >= 0 ? 1.2f * (1 + example.frogBonus) : 1;
        // Wins carry a progress of 1 in the table, so one formula serves both outcomes.
        const float paid = (example.type == StageType::EndlessTower ? 2 : 1) * frog * 500 * example.progress;

        example.win ? game.Win() : Lose(example.progress);
        EXPECT_FLOAT_EQ(data.currentGold, example.walletBefore + paid) << "the rules' amount is paid";
        ASSERT_FALSE(game.rewardItemGridlayout->Children().empty());
        EXPECT_EQ(game.rewardItemGridlayout->Children()[0]->Require<CommonItemSlot>().countText->text, example.tile);
        Leave();
        // The lobby counter ties both together: whole coins before plus the tile must equal whole
        // coins after. With 40.5 in the wallet, 40 + 264 gives the 304 of 304.25.
        EXPECT_EQ(Play("print text:LobbyHeader/GoldCounter/Value"),
                  FormatWhole(std::floor(example.walletBefore) + std::stof(example.tile)) + "\n");
    }
}

TEST_F(BattleEnd, ShowsOnlyTheArrowsThatFitted)
{
    // A world stage pays no gold or crystal by itself, so all tiles counted below are arrows.
    Begin(StageType::World, 0, {Arrow(3), Arrow(4), Arrow(5)});
    // Room for two of the three arrows: 3 and 4 fit, and 5 is left out.
    data.maxHaveArrowCount = data.currentHaveArrowCount + 2;
    game.Win();
    Wait(1.1f);
    EXPECT_EQ(SlotsShown(), 2u);
    // The last arrow received is 4, not the 5 that found no room. Both popups are up together, the
    // alert and the one for new arrows.
    EXPECT_EQ(game.getRewardArrow, 4);
    EXPECT_TRUE(game.mainManager->commonAlertPopup->IsActive());
    EXPECT_TRUE(game.mainManager->popup_getNewArrowResult->IsActive());
}

TEST_F(BattleEnd, MidnightLeavesTheRewardsOnThePanel)
{
    Begin(StageType::Normal);
    Wait(3); // A pause during start-up is ignored.
    game.Win();
    const size_t slots = SlotsShown();
    // A whole day away is certain to cross midnight, whatever the hour at which the test runs.
    session.Away(TimeManager::kDay);
    Wait(1);
    // Makes sure that the absence was noticed at all; otherwise unchanged tiles would prove
    // nothing.
    ASSERT_GT(data.spinhouseTime, TimeManager::kDay);
    EXPECT_GT(slots, 0u);
    EXPECT_EQ(SlotsShown(), slots);
}

// The frame in which the options open still runs to its end, and may be the battle's last.
TEST_F(BattleEnd, APauseInTheLastFrameGivesWayToTheResult)
{
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "won" : "lost");
        Begin(StageType::Normal);
        data.currentStage = 1;
        // The options open and the battle ends without a frame between them, so both want the
        // screen and the clock at once.
        game.mainManager->ClickOptionButton();
        // Calls game.Lose directly because the helper would wait for the panel, and the options
        // have to be gone before that.
        win ? game.Win() : game.Lose(0.5f);
        Play("expect shown:OptionPopup == false\nuntil shown:ResultPanel == true 5");
        // Time stands still behind the result panel. Leaving must start it again, or the pause of
        // the options would stay on in the lobby.
        EXPECT_EQ(Time::Scale(), 0);
        Leave();
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(BattleEnd, NoDamageNumberOfTheFallingCastleHangsBehindThePanel)
{
    Begin(StageType::Normal);
    EnemyController& enemy = *game.enemySpawner->SpawnEnemyAt("turnip", {8, 0});
    game.Lose(0);
    // Late in the castle's fall, so that the number raised by the next hit is still in the air
    // when the panel comes, at most 0.4 s later.
    Wait(2.2f);
    enemy.TakeDamage(1, false);
    Play("until shown:ResultPanel == true 0.4");
    // The number's object has to exist, or the loop below would pass without checking anything.
    ASSERT_FALSE(game.worldCanvas->Object().Children().empty());
    for (const SceneObject* number : game.worldCanvas->Object().Children())
        EXPECT_FALSE(number->IsActive());
}

TEST_F(BattleEnd, ExperienceLevelsAnArrowUpToItsCap)
{
    const ArrowInfoManager& arrows = *ArrowInfoManager::instance;
    const int cap = arrows.arrowExpInfo[0].arrowMaxLevel;
    Begin(StageType::Normal);
    Lose(0);

    // Exactly the need is not enough.
    game.GetArrowExp(kMainArcher, arrows.ArrowNeedExpAmount(0, 0));
    // A level is gained when the experience exceeds the need, so 240 of 240 stays at level 0.
    EXPECT_EQ(arrow.currentLevel, 0);
    Play("wait 5\nexpect shown:ResultArrow2/LevelUp == false");
    Play("expect text:ResultArrow2/Value == \"XP 240/240\"");

    // From two below the cap, two of the five needs lift the level to the cap. The other three are
    // used up without raising it, which is why just the extra 10 remain.
    arrow.currentLevel = cap - 2;
    arrow.currentExp = 0;
    float fiveLevels = 0;
    for (int level = cap - 2; level < cap + 3; ++level)
        fiveLevels += arrows.ArrowNeedExpAmount(level, 0);
    game.GetArrowExp(kMainArcher, fiveLevels + 10);
    EXPECT_EQ(arrow.currentLevel, cap);
    EXPECT_NEAR(arrow.currentExp, 10, 0.01f);
    Play("wait 10\nexpect shown:ResultArrow2/LevelUp == true\nexpect text:ResultArrow2/Value == MAX");
    // Levels are stored from zero and shown from one.
    EXPECT_EQ(Play("print text:ResultArrow2/Level"), "LV " + std::to_string(cap + 1) + "\n");

    // At the cap the whole record must stay as it is, experience included, so a copy is compared.
    const CurrentArrowInfo capped = arrow;
    game.GetArrowExp(kMainArcher, 1000);
    EXPECT_EQ(arrow, capped);
}

// Each kind of reward tells what it is while it is held, as item slots do everywhere.
TEST_F(BattleEnd, EveryHeldRewardTileDescribesItsReward)
{
    StageRewardInfo rune{.rewardType = StageRewardType::Rune, .rune = {}};
    rune.rune.runePerkID = 1;
    Begin(StageType::Normal, 0, {Arrow(3), rune});
    game.Win();
    // The popup for the new arrow lies over the panel and has to be confirmed before a tile can be
    // pressed.
    Play("wait 2\ntap NewArrowPopup/Confirm\nwait 0.5");
    const auto& tiles = game.rewardItemGridlayout->Children();
    ASSERT_EQ(tiles.size(), 3u); // gold, the arrow and the runestone
    const ArrowInfo& arrow = ArrowInfoManager::instance->arrowInfo[3];
    const PerkInfo& perk = PerkInfoManager::instance->Info(rune.rune.runeType, 1);
    // Listed in the order of the tiles, because the loop pairs them by index.
    const std::string titles[] = {Tr(game.mainManager->itemInfo[Item::Gold].titleID), Tr(arrow.title), Tr(perk.title)};
    MainManager& lobby = *game.mainManager;
    for (size_t i = 0; i < tiles.size(); ++i) {
        const Vec2 at = ScreenCenter(*tiles[i]);
        Input::Current().Press(0, at);
        // A press or release takes effect when a frame runs, so each is followed by one before the
        // popup is checked.
        session.RunFrame();
        EXPECT_TRUE(lobby.commonItemDescPopup->IsActive()) << "tile " << i;
        EXPECT_EQ(lobby.commonItemTitlePopupText->text, titles[i]);
        EXPECT_FALSE(lobby.commonItemDescPopupText->text.empty());
        Input::Current().Release(0, at);
        session.RunFrame();
        EXPECT_FALSE(lobby.commonItemDescPopup->IsActive()) << "tile " << i;
    }
}

// The confetti of a victory fly behind a held tile's description, never over its words.
TEST_F(BattleEnd, AHeldTilesDescriptionStandsAboveTheConfetti)
{
    Begin(StageType::Normal);
    game.Win();
    // The salute is in full flight, and the shower has begun.
    Play("wait 1.2");
    const Vec2 at = ScreenCenter(*game.rewardItemGridlayout->Children()[0]);
    Input::Current().Press(0, at);
    session.RunFrame();
    // Gives the description time to settle while the finger keeps it open.
    session.Wait(0.3f);
    const SceneObject& bubble = *game.mainManager->commonItemDescPopup;
    ASSERT_TRUE(bubble.IsActive());

    // No frame runs between the two screenshots, so the confetti switched off in between are all
    // that can differ.
    const Bitmap shown = TakeScreenshot();
    std::vector<ParticleSystem*> confetti = ObjectAt("VictoryTitle").GetAllInChildren<ParticleSystem>();
    // Without any confetti the two pictures would be equal for the wrong reason.
    ASSERT_FALSE(confetti.empty());
    for (ParticleSystem* system : confetti)
        system->SetEnabled(false);
    const Bitmap without = TakeScreenshot();

    // Inside its rounded rim, where nothing behind it can show.
    constexpr float kRim = 0.3f;
    const Rect view = Camera::MainView();
    const Rect area = bubble.WorldRect();
    // Pixels per world unit, taken from the width and used for both axes.
    const float scale = static_cast<float>(shown.width) / view.Size().x;
    int changed = 0;
    // World y points up and picture rows count down, so rows are measured from the view's top
    // edge. With the top at 5, the bubble's top at 3 and 100 pixels a unit, the first row is (5 -
    // 3 + 0.3) x 100 = 230. The rim is taken off on all four sides.
    for (int y = static_cast<int>((view.max.y - area.max.y + kRim) * scale);
         y < static_cast<int>((view.max.y - area.min.y - kRim) * scale); ++y)
        for (int x = static_cast<int>((area.min.x - view.min.x + kRim) * scale);
             x < static_cast<int>((area.max.x - view.min.x - kRim) * scale); ++x)
            changed += shown.At(x, y) != without.At(x, y);
    EXPECT_EQ(changed, 0) << "pixels of the description that the confetti cover";
    Input::Current().Release(0, at);
}

} // namespace
} // namespace qw
