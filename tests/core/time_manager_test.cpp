/*
 * Checks the calendar that advances the game by one tick per real second and credits time spent
 * away. The play clock drives energy, keys and the change of day and wraps to 0, while the
 * connected clock counts only time in the game. Because steps are found by the boundaries that
 * were crossed, the tests set a clock just before one, let a tick or an absence pass, and compare
 * what was added.
 */
#include "core/record_test.h"
#include "facilities/depot_manager.h"

namespace qw {
namespace {

constexpr float kNoon = 43200;
// One hundred days of 86400 seconds, and so also a whole number of hours.
constexpr float kWrap = 8640000;

using TimeManagerTest = RecordTest;

TEST(TimerTexts, SplitAndWriteDurations)
{
    struct Case {
        float seconds;
        const char *minutes, *hours, *untilMidnight;
        int minutesOfDay;
    };
    // 3725 seconds are 1:02:05. The short form drops the hour, the time to midnight is 86400 -
    // 3725 = 82675 or 22:57:55, and the minutes of the day are 62. Fractions are cut off, and
    // whole days fall away, so 86400 reads like 0.
    const Case cases[] = {
        {0, "00:00", "00:00:00", "00:00:00", 0},        {1, "00:01", "00:00:01", "23:59:59", 0},
        {59.9f, "00:59", "00:00:59", "23:59:00", 0},    {3725, "02:05", "01:02:05", "22:57:55", 62},
        {86399, "59:59", "23:59:59", "00:00:01", 1439}, {86400, "00:00", "00:00:00", "00:00:00", 0},
        {90061, "01:01", "01:01:01", "22:58:59", 61},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.seconds);
        EXPECT_EQ(TimeManager::ReturnMinuteSecondTimer(each.seconds), each.minutes);
        EXPECT_EQ(TimeManager::Return24HoursTimer(each.seconds), each.hours);
        EXPECT_EQ(TimeManager::Return24HoursClockwiseTimer(each.seconds), each.untilMidnight);
        EXPECT_EQ(TimeManager::ReturnLeftMinutesOverSixtyMinute(each.seconds), each.minutesOfDay);
    }
}

TEST_F(TimeManagerTest, AlignsToTheTimeOfDayOncePerPlayer)
{
    EXPECT_EQ(Data().sumOfPlayTime, kNoon);
    Data().sumOfPlayTime = 2 * 86400 + 5;
    Saves().SaveData();
    KillAndRestart();
    // That the clock was aligned is remembered in the save, so the restart adds a tick and does
    // not move it to noon.
    EXPECT_EQ(Data().sumOfPlayTime, 2 * 86400 + 6);
    Calendar().AdjustTimeOnce();
    // A direct call does align: the two whole days stay and only the time of day changes.
    EXPECT_EQ(Data().sumOfPlayTime, 2 * 86400 + kNoon);
}

TEST_F(TimeManagerTest, TicksOnceARealSecondAtAnyTimeScale)
{
    RunSeconds(0.5);
    Data().cloudLoadDelayTime = 1.5f;
    for (const float scale : {0.0f, 1.0f, 2.0f}) {
        Time::SetScale(scale);
        RunSeconds(40);
    }
    EXPECT_EQ(Data().sumOfPlayTime, kNoon + 120);
    EXPECT_EQ(Data().sumOfConnectedTime, 121);
    // The delay goes from 1.5 to 0.5 to -0.5 and stops there, since it is lowered only while above
    // zero. The 120 ticks would otherwise have taken it far below.
    EXPECT_EQ(Data().cloudLoadDelayTime, -0.5f);
}

TEST_F(TimeManagerTest, BoundariesOfOneTickAndOfAnAbsence)
{
    struct Case {
        const char* what;
        float from, away, to, energy;
        int keys;
        bool newDay;
    };
    // Energy comes at each multiple of 180 seconds and a key at each multiple of 3600. An hour
    // away from 100 ends at 3701 with the tick, which passes 20 energy steps and one key step.
    // Across the wrap 5001 seconds pass 28 and 2. Five days would give far more than the caps of
    // 30 and 10. A clock set back credits nothing but the tick.
    const Case cases[] = {
        {"short of an energy step", 178, 0, 179, 0, 0, false},
        {"an energy step", 179, 0, 180, 1, 0, false},
        {"a key step", 3599, 0, 3600, 1, 1, false},
        {"midnight", 86399, 0, 86400, 1, 1, true},
        {"the wrap", kWrap - 1, 0, 0, 1, 1, true},
        {"just after the wrap", 0, 0, 1, 0, 0, false},
        {"an hour away", 100, 3600, 3701, 20, 1, false},
        {"five days away fill to the caps", 100, 432000, 432101, 30, 10, true},
        {"away across the wrap", kWrap - 1000, 5000, 4001, 28, 2, true},
        {"the device clock set back", 100, -5000, 101, 0, 0, false},
    };
    // Stops halfway between two ticks, so that each run of one second below holds exactly one.
    RunSeconds(2.5);
    // The login calendar would add energy of its own.
    std::ranges::fill(Data().dailyRewardGet, true);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Data().sumOfPlayTime = each.from;
        Data().currentEnergy = 0;
        Data().currentSlimeKey = Data().currentDungeonKey = 0;
        Data().spinhouseAdsCount = 3;
        StayAway(each.away);
        RunSeconds(1);
        EXPECT_EQ(Data().sumOfPlayTime, each.to);
        EXPECT_EQ(Data().currentEnergy, each.energy);
        EXPECT_EQ(Data().currentSlimeKey, each.keys);
        EXPECT_EQ(Data().currentDungeonKey, each.keys);
        // The spin house count goes back to 0 on a new day and otherwise keeps its 3.
        EXPECT_EQ(Data().spinhouseAdsCount == 0, each.newDay);
    }
}

// A float stops counting whole seconds at 2^24 s, so the connected clock wraps at a whole number of hours, and a
// reading above the wrap, as older saves may hold, carries on from the same minute of its hour.
TEST_F(TimeManagerTest, ConnectedHoursGoOnCountingPastTheFloatsWholeSeconds)
{
    struct Case {
        float from, to;
        int hours;
    };
    // Two ticks follow in each case. From 16777216 one wrap is taken off, leaving 8137216, and no
    // hour is passed. The last case starts two seconds short of a full hour, also above the wrap,
    // and still earns it.
    const Case cases[] = {
        {3598, 3600, 1},
        {kWrap - 1, 1, 1},
        {16777216, 8137218, 0},
        {4661 * 3600 - 2, 8139600, 1},
    };
    RunSeconds(2.5);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.from);
        Data().sumOfConnectedTime = each.from;
        Data().monthlyQuestSolvedCondition[MonthlyQuest::HoursPlayed] = 0;
        RunSeconds(2);
        EXPECT_EQ(Data().sumOfConnectedTime, each.to);
        EXPECT_EQ(Data().monthlyQuestSolvedCondition[MonthlyQuest::HoursPlayed], each.hours);
    }
}

TEST_F(TimeManagerTest, TimeAwayCoolsTheGoldRewardButIsNotPlayTime)
{
    RunSeconds(2.5);
    // Both stand above the caps that time refills to, 30 and 10. An absence must add nothing and
    // must not cut them down either.
    Data().currentEnergy = 120;
    Data().currentSlimeKey = 12;
    Data().goldRewardTime = 600;
    Data().sumOfConnectedTime = 3599;
    StayAway(400);
    EXPECT_EQ(Data().goldRewardTime, 200);
    StayAway(7200);
    EXPECT_EQ(Data().goldRewardTime, 0);
    // 3 seconds played and 7600 away. The play reward on the next line counts only the 3.
    EXPECT_EQ(Data().spinhouseTime, 7603);
    EXPECT_EQ(Data().playRewardPlayTime, 3);
    EXPECT_EQ(Data().currentEnergy, 120);
    EXPECT_EQ(Data().currentSlimeKey, 12);
    EXPECT_EQ(Data().monthlyQuestSolvedCondition[MonthlyQuest::HoursPlayed], 0);
    // The connected clock stayed at 3599 through both absences, so the first tick completes the
    // hour.
    RunSeconds(3);
    EXPECT_EQ(Data().monthlyQuestSolvedCondition[MonthlyQuest::HoursPlayed], 1);
}

TEST_F(TimeManagerTest, WhatAColonyMadeWhileTheGameWasClosedIsSavedWithTheNewStamp)
{
    Data().portalWorldStageCleared[0] = true;
    Data().worldColonyLevel[0] = 1;
    const float before = Data().colonyDepotSumOfResource[DepotResource::Gold];
    // Called once by hand to learn what one period yields, so the test does not depend on the
    // tables. The depot is emptied again before the save.
    FindComponent<DepotManager>().GetRewardFromColonyPerFiveMin();
    const float perPeriod = Data().colonyDepotSumOfResource[DepotResource::Gold] - before;
    ASSERT_GT(perPeriod, 0);
    Data().colonyDepotSumOfResource = {};
    Saves().SaveData();

    // 12 periods of 300 seconds, one hour in all.
    KillAndRestart(12 * 300);
    EXPECT_NEAR(Data().colonyDepotSumOfResource[DepotResource::Gold], 12 * perPeriod, 0.01);
    // The test has not saved since the restart, so the start itself stored the yield. Were it to
    // store the new stamp alone, a kill at this point would lose that hour.
    EXPECT_EQ(Store().GetFloat("0colonyDepotSumOfResource"), Data().colonyDepotSumOfResource[DepotResource::Gold]);
}

// Stops are counted. After the surplus restore, two stops and one restore leave one stop open and
// the scale at 0. Had the surplus counted as -1, time would already run at that point. The final
// scale is 1 and not 2, as no battle is on.
TEST_F(TimeManagerTest, TimeStandsStillUntilTheLastStopIsClosed)
{
    Data().doubleSpeed = true; // It counts only in battle.
    Calendar().ResetTimeScale();
    Calendar().TimeScaleRestoreController(); // One too many must not be remembered.
    Calendar().TimeScaleStopController();
    Calendar().TimeScaleStopController();
    Calendar().TimeScaleRestoreController();
    EXPECT_EQ(Time::Scale(), 0);
    Calendar().TimeScaleRestoreController();
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
} // namespace qw
