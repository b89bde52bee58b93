/*
 * Checks how the castle wall takes damage, recovers and falls, and how glare, stimpacks, mana and
 * potion timers behave in a loaded game. The battle tests first start a quiet battle, because
 * damage outside one is ignored and enemies would disturb the numbers. They then call the game
 * manager or write its fields, let time run where needed, and compare the stored values with what
 * the labels and images show. The potion and badge tests stay in the lobby.
 */
#include "battle/battle_test.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "skills/skill_button_controller.h"
#include "tables/stage_info_manager.h"

namespace qw {
namespace {

using CastleTest = BattleTest;

TEST_F(CastleTest, TheWallDodgesDefendsRecoversOnceAndThenFalls)
{
    game.TakeDamage(50, 0);
    EXPECT_EQ(game.currentCastleHP, 100) << "outside a battle";

    BeginQuietBattle();
    // A dodge chance of 2 is certain to succeed, so the first 50 costs nothing. Of the second 50
    // half is defended, and 100 - 25 leaves the 75 on the label.
    game.special_castleDamageAvoidPossibility = 2;
    game.TakeDamage(50, 0);
    game.special_castleDamageAvoidPossibility = 0;
    game.finalCastleDP = 0.5f;
    game.TakeDamage(50, 0);
    EXPECT_EQ(game.castleHPText->text, "75");

    // A blow of 150 would take the 75 left below zero, so the wall comes back at a quarter of 100,
    // which is 25.
    game.special_recoveryCastleHPInstantly = 0.25f;
    game.TakeDamage(150, 0);
    EXPECT_EQ(game.currentCastleHP, 25);
    EXPECT_TRUE(GameManager::battleState);

    // The recovery is spent by now, so the next fatal blow ends the battle and counts as a loss.
    game.TakeDamage(50, 0);
    EXPECT_FALSE(GameManager::battleState);
    EXPECT_EQ(StageInfoManager::instance->loseCount, 1);
}

TEST_F(CastleTest, AStandingWallNeverShowsZero)
{
    BeginQuietBattle();
    // 0.3 of 100 is a little over 30 in float, so the last hit leaves a sliver of the wall.
    game.special_recoveryCastleHPInstantly = 0.3f;
    // The 50 leaves 50, the 60 would be fatal and sets off the recovery, and the 30 meets slightly
    // more than 30.
    for (const float hit : {50.0f, 60.0f, 30.0f})
        game.TakeDamage(hit, 0);
    ASSERT_GT(game.currentCastleHP, 0);
    EXPECT_TRUE(GameManager::battleState);
    EXPECT_EQ(game.castleHPText->text, "1");

    // Other amounts read as they round.
    for (const auto& [hp, text] : {std::pair{0.5f, "1"}, {1.49f, "1"}, {2.5f, "3"}, {99.4f, "99"}}) {
        // Writing the hit points directly leaves the label as it was, so the gauge has to be reset
        // before the text is read. A half goes up: 2.5 reads 3.
        game.currentCastleHP = hp;
        game.ResetHPGuage();
        EXPECT_EQ(game.castleHPText->text, text) << hp;
    }

    game.TakeDamage(100, 0);
    EXPECT_FALSE(GameManager::battleState);
    EXPECT_EQ(game.castleHPText->text, "0");
}

TEST_F(CastleTest, TheEndOfABattleLeavesNoGlareAndChargesNoStimpack)
{
    BeginQuietBattle();
    game.ActivateGlare();
    // The glare is on before the battle ends and the charge comes after, so the end has to clear
    // the one and refuse the other.
    game.UnsetBattleState();
    game.GetStimpack(kMainArcher, 500.0f);
    EXPECT_FALSE(game.glare->IsActive());
    EXPECT_FALSE(mainArcher.stimpack->IsActive());
    EXPECT_EQ(mainArcher.currentStimpackAmount, 0);
}

TEST_F(CastleTest, AFullStimpackRunsForItsDurationAndGainsNothingMeanwhile)
{
    EquipSupport(1);
    BeginQuietBattle();
    game.GetStimpack(1, true);
    EXPECT_FLOAT_EQ(game.playerArrowInfo[1].currentStimpackAmount, 2.64f);

    game.GetStimpack(kMainArcher, 500.0f);
    Wait(mainArcher.finalStimpackDurationTime - 0.1f);
    // This gain comes 0.1 seconds before the run is over. The next check is 0.1 seconds after the
    // end, where a run prolonged by it would still be active.
    game.GetStimpack(kMainArcher, 50.0f);
    EXPECT_GT(mainArcher.currentStimpackAttackRate, 0);
    Wait(0.2f);
    EXPECT_EQ(mainArcher.currentStimpackAttackRate, 0);
    EXPECT_FALSE(mainArcher.stimpack->IsActive());
}

TEST_F(CastleTest, ManaFillsItsDropsUpToTheMaximumAndFreesTheSkills)
{
    BeginQuietBattle();
    const Image& block = *game.skillButtonControllers[kMainArcher]->skillManaDeficientBlockImages;
    game.finalMaxManaCount = 2;
    // Mana grows by about 0.02 a second here: 0.98 after 4 seconds still blocks the skill, and 1.2
    // after 15 fills the second drop to 0.2.
    game.currentManaCount = 0.9f;
    Wait(4);
    EXPECT_TRUE(block.IsEnabled());
    Wait(11);
    EXPECT_FALSE(block.IsEnabled());
    EXPECT_NEAR(game.manaForeImages[1]->FillAmount(), 0.2f, 0.01f);

    // The reset lowers the stored count itself to the maximum, not just the images.
    game.currentManaCount = 6.3f;
    game.ResetManaUIStatus();
    EXPECT_EQ(game.currentManaCount, 2);
}

TEST_F(CastleTest, TheShellPotionRaisesOnlyTheMaximumAndRunsOutWithTheClock)
{
    game.GetBuffPotion(Potion::Shell, 2);
    EXPECT_FLOAT_EQ(game.finalMaxCastleHP, 110);
    EXPECT_EQ(game.currentCastleHP, 100);

    game.SetPlayerInfo();
    // Time spent away counts as well: 5 + 1185 + 1 = 1191 seconds leave the badge up, and 11 more
    // bring the potion to its end.
    Play("wait 5\naway 1185\nwait 1");
    EXPECT_TRUE(game.buffPotionGBForLobby[Potion::Shell]->IsActive());
    Wait(11);
    EXPECT_EQ(data.buffPotionTimer[Potion::Shell], 0);
    EXPECT_EQ(game.currentCastleHP, 100);
    EXPECT_FALSE(game.buffPotionGBForLobby[Potion::Shell]->IsActive());
}

TEST_F(CastleTest, BadgesShowLongTimesInFull)
{
    // Minutes run on past the hour here, so 4200 seconds read 70:00.
    for (const auto& [seconds, text] : {std::pair{125, "02:05"}, {4200, "70:00"}}) {
        data.buffPotionTimer[Potion::Brain] = seconds;
        game.ResetPotionUI();
        EXPECT_EQ(game.buffPotionTimerText[Potion::Brain]->text, text);
    }
    // The chip shows hours and minutes up to a full day of 86400 seconds. One second more switches
    // to a text that begins with the number of days.
    for (const auto& [seconds, text] : {std::pair{3661, "01:01"}, {86400, "24:00"}, {86401, "1 "}}) {
        data.expChipTimer = seconds;
        game.ResetExpchipUI();
        EXPECT_THAT(game.buffXPChipTimerTextForLobby->text, testing::StartsWith(text));
    }
}

} // namespace
} // namespace qw
