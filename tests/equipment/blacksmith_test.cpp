/*
 * Works at the blacksmith through its four tabs: feeding and evolving arrows, perks, skills and
 * super levels. A test writes the starting record directly, opens a tab with arrow 0 on the anvil,
 * lays material on it and strikes. The strike helper returns the gold paid, so 0 means the smith
 * refused. Some tests then go into a battle to see that the bought change reaches the archer.
 */
#include "battle/game_manager.h"
#include "core/data_manager.h"
#include "core/record_repair.h"
#include "equipment/blacksmith/black_smith_manager.h"
#include "lobby/main_manager.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "skills/skill_button_controller.h"
#include "support/game_test.h"
#include "tables/arrow_info_manager.h"
#include "tables/runestone_info_manager.h"

namespace qw {
namespace {

// Below 2^24, so a float holds every whole amount up to it exactly, and the difference of two
// purses can be compared with EXPECT_EQ.
constexpr float kPurse = 8'000'000;

class Blacksmith : public GameTest {
protected:
    // The members below are initialised before this body runs, so data is already bound.
    Blacksmith() { data.currentGold = kPurse; }

    /// Turns the first arrow, which the main archer carries, into another of its line.
    CurrentArrowInfo& MakeMainArrow(int tier, int level)
    {
        CurrentArrowInfo& arrow = data.currentArrowInfo[0];
        // The first line of each tier: tier 2 gives 2 * kArrowLineCount. Only id, tier and level
        // change, so the arrow stays with its archer.
        arrow.currentArrowID = tier * kArrowLineCount;
        arrow.currentTier = tier;
        arrow.currentLevel = level;
        return arrow;
    }

    void Open(int tab)
    {
        // Starts from the lobby, so a test that is already at the smith has to leave both frames
        // first.
        Play(fmt::format("tap ArmoryButton\ntap BlacksmithButton\ntap SmithTab{}\ntap ArrowInventory/Arrow0", tab));
    }

    /// Taps the button, waits for the hammer and returns what was paid.
    float Strike(const std::string& button)
    {
        const float before = data.currentGold;
        // The block panel covers the screen while the hammer works; the script gives it up to 3
        // seconds to go. A refused strike passes here too.
        Play("tap Workshop/" + button + "\nuntil shown:BlockPanel == false 3");
        // Checked after every strike, refused ones included, so each test also proves that the
        // record keeps its rules.
        EXPECT_TRUE(IsSound(data));
        return before - data.currentGold;
    }

    /// Leaves the smith for a battle, and returns the main archer as it fights there.
    const PlayerArrowInfo& GoToBattle()
    {
        Play("wait 3\ntap SmithFrame/Back\ntap ArmoryFrame/Back\ntap StartButton\nuntil GameManager.battleState == "
             "true 5");
        return FindComponent<GameManager>().playerArrowInfo[kMainArcher];
    }

    DataManager& data = DataManager::Instance();
    ArrowInfoManager& arrows = *ArrowInfoManager::instance;
    BlackSmithManager& smith = FindComponent<BlackSmithManager>();
};

TEST_F(Blacksmith, TakingMaterialBackRestoresThePlanAndAFullLevelRefusesMore)
{
    // Forty-five slimes of the first kind and two of the last. The slot list holds 32 for these
    // 47, so not every slime has a slot of its own.
    data.slimeArrowExpItem = {45, 0, 0, 0, 0, 2};
    // Some experience to start with, so that a plan restored to 0 instead of 12 would be noticed.
    data.currentArrowInfo[0].currentExp = 12;
    Open(BlacksmithTab::Level);
    EXPECT_EQ(smith.slimeSlotList.size(), 32u);

    // One Slime5 already fills the level, so the Slime0 after it is refused with an alert and one
    // merged card remains.
    Play("tap ArrowInventory/Slime5\ntap ArrowInventory/Slime0\nexpect MainManager.alertPopupOpen == true\nwait 3");
    EXPECT_EQ(smith.CountMergedCards(), 1);
    // Going to another tab and back must throw the plan away, along with its price.
    Play("tap SmithTab1\ntap SmithTab0");
    EXPECT_EQ(smith.selectedMainArrowExpectedFinalGold, 0);
    // The slime is taken back after only 0.1 seconds, and still level 0 and experience 12 have to
    // return.
    Play("tap ArrowInventory/Slime5\nwait 0.1\ntap Fed/Slime5");
    EXPECT_EQ(smith.selectedMainArrowExpectedFinalLevel, 0);
    EXPECT_EQ(smith.selectedMainArrowExpectedFinalExp, 12);

    Play("tap ArrowInventory/Slime5");
    EXPECT_EQ(Strike("UpgradeButton"), 58500);
    EXPECT_EQ(data.currentArrowInfo[0].currentLevel, arrows.arrowExpInfo[0].arrowMaxLevel);
    // The quest counts levels, not strikes: one strike from level 0 to the top counts them all.
    EXPECT_EQ(data.dailyQuestSolvedCondition[DailyQuest::ArrowLevelsGained], arrows.arrowExpInfo[0].arrowMaxLevel);
}

TEST_F(Blacksmith, AFedArrowLeavesItsArcherItsRunestoneAndTheCount)
{
    arrows.AddNewArrow(kArrowLineCount, 0, 0, 0, 0);
    RunestoneInfoManager::instance->AddNewRunestone(PerkType::Basic, 1, 0);
    // The links to the runestone and to the archer are each written on both sides, as the record
    // keeps them. Feeding the arrow must clear the far ends as well.
    data.currentArrowInfo[1].currentEquippedRuneIndexFromDataManager[0] = 0;
    data.currentRuneInfo[0].connectedArrowDataIndex = 1;
    data.currentArrowInfo[1].currentEquippedPositionIndex = 3;
    data.currentArrowEquippedPosition[3] = 1;

    Open(BlacksmithTab::Level);
    Play("tap ArrowInventory/Arrow1");
    // The price row is that of the fed arrow's tier, 1, and not of the main arrow's.
    EXPECT_EQ(Strike("UpgradeButton"), arrows.arrowExpInfo[1].needGoldAmount);
    EXPECT_EQ(data.currentArrowEquippedPosition[3], kNone);
    EXPECT_EQ(data.currentRuneInfo[0].connectedArrowDataIndex, kNone);
    EXPECT_EQ(ReadValue("text:ArrowInventory/Count"), fmt::format("1/{}", data.maxHaveArrowCount));
}

TEST_F(Blacksmith, PickingAnArrowFarDownBringsItsMaterialIntoView)
{
    for (int i = 0; i < 30; ++i)
        arrows.AddNewArrow(1, 0, 0, 0, 0);
    Play("tap ArmoryButton\ntap BlacksmithButton\ntap ArrowInventory/Arrow1\nwait 0.5");
    // Half a second after the pick, the list must be back at its top, an offset of 0 give or take
    // 1.
    EXPECT_NEAR(ObjectAt("ArrowInventory/Arrow0").GetInParents<ScrollView>()->Offset().y, 0, 1);
}

TEST_F(Blacksmith, TheGaugeDoesNotRunOnForTheNextArrow)
{
    data.slimeArrowExpItem[0] = 1;
    MakeMainArrow(2, 3);
    arrows.AddNewArrow(1, 0, 0, 0, 0);
    Open(BlacksmithTab::Level);
    // The first arrow stood at level 3 and was fed before it left the anvil. The second must show
    // its own level 0, not a count carried over.
    Play("tap ArrowInventory/Slime0\nwait 2\ntap MainSlot\ntap ArrowInventory/Arrow1\nwait 2");
    EXPECT_EQ(smith.selectedMainArrowCurrentLevel, 0);
}

TEST_F(Blacksmith, AnEvolvedArrowKeepsItsArcherAndItsRunestone)
{
    MakeMainArrow(2, arrows.arrowExpInfo[2].arrowMaxLevel).currentEquippedRuneIndexFromDataManager[0] = 0;
    RunestoneInfoManager::instance->AddNewRunestone(PerkType::Basic, 1, 0);
    data.currentRuneInfo[0].connectedArrowDataIndex = 0;
    arrows.AddNewArrow(2 * kArrowLineCount + 5, 0, 0, 0, 0);
    arrows.AddNewArrow(5 * kArrowLineCount, 0, 0, 0, 0);
    const auto& price = arrows.arrowEvolutionInfo[2];
    // As many fusers of tier 2 as the price asks for. Arrow1 fills one place, so exactly one fuser
    // is left at the end.
    data.arrowEvolutionFuser = {1, 0, price.needArrowAmount, 0, 0};

    Open(BlacksmithTab::Level);
    Play("tap ArrowInventory/Arrow2\ntap ArrowInventory/Fuser0");
    EXPECT_EQ(smith.CountMergedCards(), 0) << "material of other tiers is blocked";
    Play("tap ArrowInventory/Arrow1");
    // Each round strikes with too little material, which must cost nothing, then adds one fuser
    // until the places are full.
    while (smith.CountMergedCards() < price.needArrowAmount) {
        ASSERT_EQ(Strike("UpgradeButton"), 0);
        Play("tap ArrowInventory/Fuser2");
    }
    EXPECT_EQ(Strike("UpgradeButton"), price.needGoldAmount);

    // Looked up through the archer's position, as the record may have moved when the material was
    // removed.
    const CurrentArrowInfo& evolved = data.currentArrowInfo[data.currentArrowEquippedPosition[kMainArcher]];
    EXPECT_EQ(evolved.currentArrowID, 3 * kArrowLineCount);
    EXPECT_EQ(evolved.currentLevel, 0);
    EXPECT_EQ(evolved.currentEquippedRuneIndexFromDataManager[0], 0);
    EXPECT_EQ(data.currentHaveArrowCount, 2);
    EXPECT_EQ(data.arrowEvolutionFuser[2], 1);
    EXPECT_EQ(data.weeklyQuestSolvedCondition[WeeklyQuest::EvolutionsToTier3], 1);
    Play("wait 1\ntap EvolutionPopup/Confirm");
    const PlayerArrowInfo& archer = GoToBattle();
    EXPECT_EQ(archer.currentEquippedArrowInfo->currentTier, 3);
    // The 1 is the second argument given to AddNewRunestone above, so the runestone still works in
    // battle.
    EXPECT_EQ(archer.runePerk.perkID[0], 1);
}

TEST_F(Blacksmith, TheLastTierOpensNoSlots)
{
    MakeMainArrow(5, arrows.arrowExpInfo[5].arrowMaxLevel);
    Open(BlacksmithTab::Level);
    EXPECT_EQ(smith.currentOpenSlotCount, 0);
    EXPECT_EQ(Strike("UpgradeButton"), 0);
}

TEST_F(Blacksmith, FreePerkLevelsDoNotRaiseThePriceAndTheTableEnds)
{
    const auto& prices = arrows.arrowPerkBookInfo[PerkType::Basic];
    CurrentArrowInfo& arrow = data.currentArrowInfo[0];
    arrow.currentSuperLevel = 6;
    // Two of these levels are free at super level 6, and the price row is the level less 2. With a
    // table of 5 rows, level 6 would pay row 4, the last, and reach level 7, where nothing is left
    // to buy.
    arrow.currentArrowPerk.perkLevel[0] = 2 + static_cast<int>(prices.needBookCount.size()) - 1;
    // One book short, so the first strike has to be refused.
    data.currentHavePerkBookCount[0] = prices.needBookCount.back() - 1;
    Open(BlacksmithTab::Perk);
    Play("tap PerkPage/Perk0");
    EXPECT_EQ(Strike("PerkButton"), 0);

    Play("wait 3");
    ++data.currentHavePerkBookCount[0];
    EXPECT_EQ(Strike("PerkButton"), prices.needGoldAmount.back());
    EXPECT_EQ(data.currentHavePerkBookCount[0], 0);
    Play("expect shown:PerkPage/Maxed == true");
    EXPECT_EQ(GoToBattle().arrowPerk.perkLevel[0], 2 + std::ssize(prices.needBookCount));
}

TEST_F(Blacksmith, ASkillRisesAsFarAsTheTier)
{
    const CurrentArrowInfo& arrow = MakeMainArrow(1, 0);
    // Every material is stocked alike, so the check below finds the one that was spent without
    // naming it.
    data.currentHaveSkillMaterialCount.fill(500);
    Open(BlacksmithTab::Skill);
    EXPECT_EQ(Strike("SkillButton"), arrows.arrowSkillMaterialInfo[0].needGoldAmount);
    // An arrow of tier 1 allows one skill level, so the second strike is refused although gold and
    // material remain.
    EXPECT_EQ(Strike("SkillButton"), 0);
    EXPECT_EQ(arrow.currentSkillLevel, 1);
    EXPECT_THAT(data.currentHaveSkillMaterialCount,
                testing::Contains(500 - arrows.arrowSkillMaterialInfo[0].needMaterialCount));
    Play("expect shown:SkillPage/Maxed0 == true");
    GoToBattle();
    // The button counts from 1: stored skill level 1 reads Lv 2.
    EXPECT_EQ(FindComponent<GameManager>().skillButtonControllers[kMainArcher]->skillLevelText->text, "Lv 2");
}

// A button with nothing to buy shows no price, which would read as free, and keeps what the tab tells.
TEST_F(Blacksmith, AButtonWithNothingToBuyShowsNoPrice)
{
    // At tier 0 no skill level can be bought, so the page is at its maximum from the start, yet it
    // still tells the next level.
    MakeMainArrow(0, 0);
    Open(BlacksmithTab::Skill);
    Play("wait 0.5");
    EXPECT_EQ(ReadValue("text:SkillPage/Levels/Prev"), "Lv 1");
    EXPECT_EQ(ReadValue("text:SkillPage/Levels/After"), "<color=#A5EF31>Lv 2</color>");
    EXPECT_EQ(ReadValue("shown:SkillPage/Maxed0"), "true");

    // No perk is chosen and no material is laid down, so these two tabs have nothing to sell
    // either.
    const std::pair<std::string, std::string> kIdle[] = {
        {"SmithTab2", "SkillPage/SkillButton"},
        {"SmithTab1", "PerkPage/PerkButton"},
        {"SmithTab0", "LevelPage/UpgradeButton"},
    };
    for (const auto& [tab, button] : kIdle) {
        Play("tap " + tab + "\nwait 0.5");
        EXPECT_EQ(ReadValue("shown:" + button + "/Price"), "false") << button;
    }

    // Once there is something to buy, its price shows.
    Play("tap SmithTab1\ntap PerkPage/Perk0\nwait 0.5");
    EXPECT_EQ(ReadValue("shown:PerkPage/PerkButton/Price"), "true");
    EXPECT_EQ(ReadValue("text:PerkPage/PerkButton/Price"),
              FormatWhole(arrows.arrowPerkBookInfo[PerkType::Basic].needGoldAmount[0]));
    MakeMainArrow(1, 0);
    // The smith is left and opened again after the record was changed directly, so that the page
    // is shown for the new tier.
    Play("tap SmithFrame/Back\ntap ArmoryFrame/Back");
    Open(BlacksmithTab::Skill);
    Play("wait 0.5");
    EXPECT_EQ(ReadValue("shown:SkillPage/SkillButton/Price"), "true");
}

TEST_F(Blacksmith, ASuperLevelTakesThreeOfTheLineAndLeavesAnEmptyAnvil)
{
    const auto& price = arrows.arrowSuperLevelUpgradeInfo[0];
    const int needed = price.needArrowTier * kArrowLineCount;
    MakeMainArrow(4, arrows.arrowExpInfo[4].arrowMaxLevel);
    // The middle arrow has the right tier but the wrong line. Only two of the three places are
    // filled, and the first strike is refused.
    for (const int id : {needed, needed + 1, needed})
        arrows.AddNewArrow(id, 0, 0, 0, 0);
    data.arrowEvolutionFuser[price.needArrowTier] = 1;

    const float damageBefore = arrows.ReturnArrowFinalAttackDamage(0);
    Open(BlacksmithTab::Level);
    Play("tap SmithTab3\ntap ArrowInventory/Arrow1\ntap ArrowInventory/Arrow2\ntap ArrowInventory/Arrow3");
    EXPECT_EQ(Strike("SuperButton"), 0);
    // A fuser of the needed tier stands in for the missing third arrow.
    Play(fmt::format("tap ArrowInventory/Fuser{}", price.needArrowTier));
    EXPECT_EQ(Strike("SuperButton"), price.needGoldAmount);

    EXPECT_EQ(data.currentArrowInfo[0].currentSuperLevel, 1);
    // Four arrows less the two used up; the one of the wrong line is still there.
    EXPECT_EQ(data.currentHaveArrowCount, 2);
    EXPECT_FALSE(smith.evolutionState);
    EXPECT_EQ(ReadValue("text:Workshop/ArrowTitle"), "");
    EXPECT_GT(GoToBattle().attackDamage, 1.01f * damageBefore);
}

} // namespace
} // namespace qw
