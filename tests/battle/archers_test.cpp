/*
 * Checks who shoots, how strongly, how often and where to. Some tests fill the saved data, call
 * one of the game's set-up methods and read the computed values from mainArcher. Others begin a
 * quiet battle and let time, touches and button taps run through Play and Wait. Saved state lives
 * in data and the values of the running game in game, so a change to data has to be followed by
 * the matching set-up call before it shows.
 */
#include "battle/battle_test.h"
#include "core/lab_slots.h"
#include "core/time_manager.h"
#include "tables/arrow_info_manager.h"
#include "tables/stage_info_manager.h"

namespace qw {
namespace {

using testing::ElementsAre;

class ArchersTest : public BattleTest {
protected:
    // Links both sides, the slot on arrow 0 and the entry in the rune table, using the type as the
    // table index. A rune already there is replaced. The returned reference lets a test fill in
    // the rest, which must happen before the game recomputes its values.
    CurrentRuneInfo& SocketRune(int type)
    {
        arrow.currentEquippedRuneIndexFromDataManager[type] = type;
        return data.currentRuneInfo[type] = {.haveRune = true, .currentRuneType = type, .connectedArrowDataIndex = 0};
    }

    CurrentArrowInfo& arrow = data.currentArrowInfo[0];
};

TEST_F(ArchersTest, SupportArchersJoinByStageAndNeverLeave)
{
    // The table counts stages from one and currentStage from zero, so stage index secondJoins - 1
    // is the first at which archer 3 is there.
    const int secondJoins = StageInfoManager::instance->getNewArcherStageLevel[1];
    data.currentStage = secondJoins - 2;
    game.GetArcherCheck();
    EXPECT_THAT(data.archerActivated, ElementsAre(false, true, true, false, false));

    ++data.currentStage;
    game.GetArcherCheck();
    // Back at the first stage the check runs again and must not take an archer away.
    data.currentStage = 0;
    game.GetArcherCheck();
    EXPECT_THAT(data.archerActivated, ElementsAre(false, true, true, true, false));
    EXPECT_TRUE(game.Archers[3]->IsActive());
}

TEST_F(ArchersTest, RunestonesAddUpBeforeTheyMultiply)
{
    const PlayerArrowInfo plain = mainArcher;
    CurrentRuneInfo& first = SocketRune(PerkType::Basic);
    first.basicDamage = 3;
    first.statOptionID = {2, 10};
    first.statOptionAmount = {0.1f, 40};
    CurrentRuneInfo& second = SocketRune(PerkType::Unique);
    second.statOptionID = {2, 99};
    second.statOptionAmount = {0.15f, 1000};
    // The second call must start from the plain values again; if it built on the first result, the
    // bonuses would count twice.
    game.SetPlayerInfo();
    game.SetPlayerInfo();

    // The shares 0.1 and 0.15 are summed to 1.25; multiplied one after the other they would give
    // 1.265. Option 99 with its 1000 must leave all three checked values alone.
    EXPECT_FLOAT_EQ(mainArcher.attackRate, plain.attackRate * 1.25f);
    EXPECT_FLOAT_EQ(mainArcher.attackDamage, ArrowInfoManager::instance->ReturnArrowFinalAttackDamage(0, 3, 0));
    EXPECT_FLOAT_EQ(game.finalMaxCastleHP, 140);
}

TEST_F(ArchersTest, ARepeatedRunePerkRaisesTheArrowsOwnOrElseItsUnlockedSuperPerk)
{
    arrow.currentArrowPerk = {{5, 1, 1}, {2, 0, 0}};
    arrow.currentSuperPerk = {{5, 7, 9}, {1, 1, 1}};
    arrow.unlockedSuperPerk = {true, true, false};
    // Each rune repeats the super perk of its type. For type 0 the arrow's own perk has the same
    // ID too, for type 1 just the super perk has it, and for type 2 that super perk is locked.
    for (int type = 0; type < kPerkTypeCount; ++type) {
        Perk& perk = SocketRune(type).currentPerk;
        perk.perkID[type] = arrow.currentSuperPerk.perkID[type];
        perk.perkLevel[type] = 1;
    }
    game.SetPlayerArrowInfo();

    // Levels count from zero, so a rune perk of level 1 adds two: the own perk goes from 2 to 4,
    // the super perk of type 1 from 1 to 3. The locked one drops out and leaves the rune perk
    // standing by itself.
    EXPECT_EQ(mainArcher.arrowPerk, (Perk{{5, 1, 1}, {4, 0, 0}}));
    EXPECT_EQ(mainArcher.superPerk, (Perk{{5, 7, kNone}, {1, 3, 0}}));
    EXPECT_EQ(mainArcher.runePerk, (Perk{{kNone, kNone, 9}, {0, 0, 1}}));
}

TEST_F(ArchersTest, AShotTakesPotionStimpackAndLabBonuses)
{
    arrow.currentArrowPerk = Perk::None();
    EquipSupport(1);
    BeginQuietBattle();
    data.buffPotionTimer[Potion::Tooth] = 60;
    game.chemical_toothPotionBonus = 0.5f;
    game.tower_everyArcherAttackRateBonus = 0.2f;
    game.facility_mainArcherAttackRateBonus = 0.3f;
    mainArcher.currentStimpackAttackRate = 1;

    // The lab shares are added first, 1 + 0.2 + 0.3 = 1.5, and the stimpack then doubles the rate.
    // A support archer gets the 0.2 meant for every archer, but neither the main archer's 0.3 nor
    // the stimpack.
    EXPECT_FLOAT_EQ(game.ShootingMainArrow(kMainArcher), mainArcher.attackRate * 1.5f * 2);
    EXPECT_FLOAT_EQ(game.currentStandardMainArrowDamage, mainArcher.attackDamage * 1.15f);
    EXPECT_FLOAT_EQ(game.ShootingSupportArrow(1),
                    mainArcher.attackRate * game.supportArcherAttackRateDelayOffset * 1.2f);
}

TEST_F(ArchersTest, TheFirstArrowsLeaveAfterThreeQuartersOfASecondAndFollowTheFinger)
{
    EquipSupport(1);
    BeginQuietBattle();
    Play("touch 2 3 0.6");
    // 0.6 s have passed here and 0.85 s after the next wait, which puts the first shot of both
    // archers between the two checks.
    EXPECT_EQ(mainArcher.shootArrowCount + game.playerArrowInfo[1].shootArrowCount, 0);
    Wait(0.25f);
    EXPECT_EQ(game.playerArrowInfo[1].shootArrowCount, 1);
    // The main archer counts its shots in mainArcher, so entry 0 of the array stays at zero.
    EXPECT_EQ(game.playerArrowInfo[0].shootArrowCount, 0);

    ASSERT_EQ(mainArcher.shootArrowCount, 1);
    const SceneObject& shot = game.mainArrowControllerSample->Object();
    EXPECT_NEAR(shot.Rotation(), AngleOf(Vec2(2, 3) - shot.Position()), 0.5f);
}

TEST_F(ArchersTest, TheMainArcherKeepsShootingAtTheShortestPeriod)
{
    BeginQuietBattle();
    mainArcher.attackRate = 1000;
    Wait(3);
    // About 2.25 s remain after the first delay of 0.75 s. Between 19 and 29 shots in that time
    // mean a period of roughly 0.08 to 0.12 s, however high the rate is.
    EXPECT_GT(mainArcher.shootArrowCount, 18);
    EXPECT_LT(mainArcher.shootArrowCount, 30);
}

TEST_F(ArchersTest, AnArrowMadeByAPerkGetsNoPerkOfATypeAfterOneThatMakesArrows)
{
    // Perk 4 of the middle type makes arrows. The arrow's own perk is handled before the rune's:
    // with 4 first, the rune's 2 is no longer given to the made arrow, while a 2 that comes first
    // still is. Perk 4 itself must not be passed on in either order, or arrows would keep making
    // arrows.
    const auto getsUniquePerk2 = [&](int own, int rune) {
        mainArcher.arrowPerk = {{kNone, own, kNone}};
        mainArcher.runePerk = {{kNone, rune, kNone}};
        auto* made = game.arrowObjectPooler->Spawn<ArrowController>(mainArcher.arrowName, {});
        game.ApplyPerkToArrowExceptItselfPerk(*made, kMainArcher);
        EXPECT_FALSE(made->appliedPerk[PerkType::Unique].appliedPerkID[4].applied);
        return made->appliedPerk[PerkType::Unique].appliedPerkID[2].applied;
    };
    EXPECT_FALSE(getsUniquePerk2(4, 2));
    EXPECT_TRUE(getsUniquePerk2(2, 4));
}

TEST_F(ArchersTest, TheAutoAndSpeedButtonsComeWithTheirUpgrades)
{
    BeginQuietBattle();
    Play("expect shown:AutoShootButton == false\nexpect shown:DoubleSpeedButton == false");

    data.labUpgradeDataInfo[LabCategory::Special].level[SpecialLab::AutoAim] = 1;
    data.labUpgradeDataInfo[LabCategory::Special].level[SpecialLab::DoubleSpeed] = 1;
    // The buttons are shown by this call, not by the change of the upgrade levels.
    game.SetRightTopButtons();
    Play("wait 0.1\ntap AutoShootButton\ntap DoubleSpeedButton\nexpect shown:AimIndicator == false");
    EXPECT_EQ(Time::Scale(), 2);
    Wait(0.6f);
    EXPECT_EQ(mainArcher.shootArrowCount, 1);
}

// A finger that begins on a button stays with it, even once it has slid on to the field.
TEST_F(ArchersTest, OnlyAFingerOnTheFieldOfARunningBattleMovesTheAimMark)
{
    const auto aim = [&] { return game.playerAimIndicator->Position(); };
    const Vec2 start = aim();
    Play("touch 2 3 0.2");
    EXPECT_EQ(aim(), start) << "in the lobby";

    BeginQuietBattle();
    // Without mana the button cannot start a skill, so the drag tests nothing but which part of
    // the screen owns the finger.
    game.currentManaCount = 0;
    game.ResetManaUIStatus();
    Play("drag SkillButton2 2 3");
    EXPECT_EQ(aim(), Vec2(0, 0)) << "from a skill button without mana";

    TimeManager::Instance().TimeScaleStopController();
    Play("touch -2 -1 0.2");
    EXPECT_EQ(aim(), Vec2(0, 0)) << "while time stands still";
    TimeManager::Instance().TimeScaleRestoreController();
    // The same touch as before now moves the mark, which shows that the stopped time alone held it
    // back.
    Play("touch -2 -1 0.2");
    EXPECT_EQ(aim(), Vec2(-2, -1));
}

} // namespace
} // namespace qw
