/*
 * Keeps the game's clocks and turns their progress into energy, keys, new days, weeks and months,
 * and timer displays. Time arrives in two ways: as one long step after an absence, measured from
 * the saved stamp, and as steps of one second from a running routine. Both ways hand a reading
 * from before and one from after to the same passes, which count the period boundaries in between.
 * The absence must be applied before the ticking starts. Apart from this, a counter of open stops
 * decides when the game's time scale may leave 0.
 */
#include "core/time_manager.h"

#include "battle/game_manager.h"
#include "core/data_manager.h"
#include "core/save_manager.h"
#include "facilities/depot_manager.h"
#include "facilities/portal_manager.h"
#include "facilities/spinhouse_manager.h"
#include "facilities/throne_manager.h"
#include "lobby/daily_reward_manager.h"
#include "lobby/main_manager.h"
#include "lobby/play_reward_manager.h"
#include "market/market_manager.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "platform/services/time_source.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace qw {
namespace {

/// Rewards may lift a stock above its cap, and then it is left alone.
template <class Amount>
void Regenerate(Amount& stock, int steps, Amount cap)
{
    // With a cap of 10, a stock of 8 and 5 steps come to 13 and are cut to 10, while a stock of 12
    // stays 12. The sum is made in double, so many steps cannot overflow an integer stock.
    if (stock < cap)
        stock = static_cast<Amount>(std::min<double>(static_cast<double>(stock) + steps, cap));
}

bool Crosses(float prevTime, float currentTime, float period)
{
    return TimeManager::CalculateChangedDataCountByTime(prevTime, currentTime, period) > 0;
}

/// Whether a clock stands in the first second of a period. A period shorter than a second never begins.
bool BeginsPeriod(float clock, float period)
{
    // A clock at 600.4 with a period of 300 gives fmod(600, 300) = 0, which is a beginning; 601.4
    // is not. The first test also keeps the floored period from being a zero divisor.
    return period >= 1 && std::fmod(std::floor(clock), std::floor(period)) == 0;
}

} // namespace

QW_DESCRIBE(TimeManager)
{
    QW_FIELDS(addEnergyNeedSeconds, addKeyNeedSeconds);
    QW_STATE(timeScaleZeroNumber);
    QW_OPERATIONS(ApplyChangedTimeWhenYouConnectFirst, AdjustTimeOnce, ApplyChangedDataWhenTimeChangedForGeneral,
                  ApplyChangedDataWhenTimeChangedForSpinhouse, CalculateAddEnergy, CalculateAddKey,
                  CalculateChangedDataCountByTime);
    QW_OPERATIONS(ReturnDays, ReturnHours, ReturnMinutes, ReturnLeftHours, ReturnLeftMinutes, ReturnLeftSeconds,
                  ReturnLeftMinutesOverSixtyMinute, ReturnMinuteSecondTimer, Return24HoursTimer,
                  Return24HoursClockwiseTimer, ClockTickRotation);
    QW_OPERATIONS(TimeScaleStopController, TimeScaleRestoreController, ResetTimeScale);
}

void TimeManager::Validate() const
{
    // Both periods are divisors when steps are counted, so zero must not get through.
    Expect(addEnergyNeedSeconds >= 1 && addKeyNeedSeconds >= 1, "periods of at least a second");
}

void TimeManager::OnCreate()
{
    mainManager = &FindComponent<MainManager>();
    BecomeInstance(instance, *this);
}

void TimeManager::OnStart()
{
    ApplyChangedTimeWhenYouConnectFirst();
    StartRoutine(RealTimer());
    if (!DataManager::Instance().timeAdjustment)
        AdjustTimeOnce();
}

void TimeManager::ApplyChangedTimeWhenYouConnectFirst()
{
    // Runs at the start and again on a resume that follows a stamped pause. The time away is read
    // first, because the save at the end replaces the stamp it is measured from.
    DataManager& data = DataManager::Instance();
    SaveManager& saves = SaveManager::Instance();
    const float away = saves.CalculateDifferenceTime();
    Log::Diagnostic("ApplyChangedTimeWhenYouConnectFirst");
    Log::Diagnostic(fmt::format("timeDifference:{}", away));

    // The exchange stores the new reading and keeps the old one for the passes: 1000 with 250
    // seconds away leaves 1000 here and 1250 in the record. The sum may pass kClockWrap; the next
    // tick wraps it.
    const float playBefore = std::exchange(data.sumOfPlayTime, data.sumOfPlayTime + away);
    const float wheelBefore = std::exchange(data.spinhouseTime, data.spinhouseTime + away);
    data.goldRewardTime = std::max(data.goldRewardTime - away, 0.0f);
    // Only now do the clocks include the absence. Noted any earlier, a save could stamp the
    // present time on a record that still lacks it.
    saves.NoteClockCaughtUp();
    mainManager->playRewardManager->GoldRewardTimer();

    ApplyChangedDataWhenTimeChangedForGeneral(playBefore, data.sumOfPlayTime);
    ApplyChangedDataWhenTimeChangedForSpinhouse(wheelBefore, data.spinhouseTime);
    // Before the save, so that the new stamp never reaches the store without what the absence has produced.
    mainManager->depotManager->AddResourceToColonyWhenFirstConnect(playBefore, data.sumOfPlayTime);
    saves.SaveAllData();
}

Routine TimeManager::RealTimer()
{
    for (;;) {
        Tick();
        co_await waitForRealSeconds;
    }
}

void TimeManager::Tick()
{
    DataManager& data = DataManager::Instance();
    // The passes below get the readings from before the wrap, so that the wrap ends a day like any other.
    const float play = data.sumOfPlayTime + 1;
    const float wheel = data.spinhouseTime + 1;
    data.sumOfPlayTime = std::fmod(play, kClockWrap);
    data.spinhouseTime = std::fmod(wheel, kClockWrap);
    // The difference is what the wrap took off, zero on an ordinary tick. The market is told the
    // amount so that it can follow the clock back.
    if (const float wrapped = play - data.sumOfPlayTime; wrapped > 0)
        FindComponent<MarketManager>().FollowPlayClockWrap(wrapped);
    // Only its place in the hour is read, so it wraps with the play clock, a whole number of hours. Older saves may
    // hold a reading above the wrap, where a float no longer counts single seconds: it comes under at the same place.
    static_assert(static_cast<int>(kClockWrap) % static_cast<int>(kHour) == 0);
    data.sumOfConnectedTime = std::fmod(std::fmod(data.sumOfConnectedTime, kClockWrap) + 1, kClockWrap);
    data.playRewardPlayTime += 1;
    // Counts down past 0 and then rests below it: 1, 0, -1.
    if (data.cloudLoadDelayTime >= 0)
        data.cloudLoadDelayTime -= 1;
    mainManager->throneManager->SetThroneTimer(data.sumOfPlayTime);

    DepotManager& depot = *mainManager->depotManager;
    mainManager->spinhouseManager->SetSpinhouseTimer(data.spinhouseTime);
    mainManager->playRewardManager->PlayRewardTimer(data.sumOfPlayTime);
    depot.SetDropshipTimer();

    // An absence does not move this clock, so the quest counts only hours in which the game was
    // ticking.
    if (BeginsPeriod(data.sumOfConnectedTime, kHour))
        AddSaturating(data.monthlyQuestSolvedCondition[MonthlyQuest::HoursPlayed]);
    if (BeginsPeriod(data.sumOfPlayTime, depot.CalculateDropshipComeTime())) {
        depot.DropshipCome();
        depot.GetRewardFromColonyPerFiveMin();
    }

    // Neighbouring ticks share a reading, so no boundary is missed or counted twice. With a period
    // of 300, the step from 299 to 300 counts one and the step from 300 to 301 none.
    ApplyChangedDataWhenTimeChangedForGeneral(play - 1, play);
    ApplyChangedDataWhenTimeChangedForSpinhouse(wheel - 1, wheel);
    mainManager->ResetLobbyResourceText();
    mainManager->portalManager->ResetResourceText();
}

void TimeManager::ApplyChangedDataWhenTimeChangedForGeneral(float prevTime, float currentTime)
{
    GameManager& game = *mainManager->gameManager;
    game.ReducePotionTime(currentTime - prevTime);
    game.ReduceExpchipTime(currentTime - prevTime);

    if (const int steps = CalculateChangedDataCountByTime(prevTime, currentTime, addEnergyNeedSeconds); steps > 0)
        CalculateAddEnergy(steps);
    if (const int steps = CalculateChangedDataCountByTime(prevTime, currentTime, addKeyNeedSeconds); steps > 0)
        CalculateAddKey(steps);
    // However many days an absence spans, one new day begins, not one for each. The same holds for
    // weeks and months, whereas energy and keys get all their steps.
    if (Crosses(prevTime, currentTime, kDay))
        BeginDay();
    if (Crosses(prevTime, currentTime, kWeek))
        BeginWeek();
    if (Crosses(prevTime, currentTime, kMonth))
        BeginMonth();
}

void TimeManager::ApplyChangedDataWhenTimeChangedForSpinhouse(float prevTime, float currentTime)
{
    // The wheel's day follows its own clock, which AdjustTimeOnce does not move, so it need not
    // turn together with the general day.
    if (Crosses(prevTime, currentTime, kDay))
        BeginWheelDay();
}

void TimeManager::BeginDay()
{
    Log::Diagnostic("passedDay");
    mainManager->throneManager->ResetThroneReward();
    MarketManager& market = *mainManager->marketManager;
    market.BeginTerm(PurchaseLimitTerm::Day);
    DataManager& data = DataManager::Instance();
    if (data.tutorialComplete[Lesson::FirstBattle])
        mainManager->dailyRewardManager->GetDailyReward();
    // The market shows a wallet of its own, and may be open under the calendar.
    market.ResetResourceText();
    mainManager->playRewardManager->ResetPlayRewardGetData();
    // This count starts again with the general day, not with the wheel's own.
    data.spinhouseAdsCount = 0;
}

void TimeManager::BeginWeek()
{
    Log::Diagnostic("passedWeek");
    mainManager->marketManager->BeginTerm(PurchaseLimitTerm::Week);
}

void TimeManager::BeginMonth()
{
    Log::Diagnostic("passedMonth");
    mainManager->marketManager->BeginTerm(PurchaseLimitTerm::Month);
}

void TimeManager::BeginWheelDay()
{
    Log::Diagnostic("passedWheelDay");
    mainManager->spinhouseManager->InitSpinhousePanel();
}

void TimeManager::CalculateAddEnergy(int increaseAmount)
{
    Regenerate(DataManager::Instance().currentEnergy, increaseAmount, mainManager->CalculateMaxEnergy());
}

void TimeManager::CalculateAddKey(int increaseAmount)
{
    Regenerate(DataManager::Instance().currentSlimeKey, increaseAmount, PortalManager::maxSlimeKey);
    Regenerate(DataManager::Instance().currentDungeonKey, increaseAmount, PortalManager::maxDungeonKey);
}

int TimeManager::CalculateChangedDataCountByTime(float prevTime, float currentTime, float timeSpan)
{
    // Each reading is truncated before the subtraction, so boundaries are counted, not elapsed
    // periods: from 290 to 950 with a span of 300 gives 3 - 0 = 3, though only 660 seconds passed.
    // A clock that went back gives zero or less.
    return ToInt(std::trunc(currentTime / timeSpan) - std::trunc(prevTime / timeSpan));
}

void TimeManager::AdjustTimeOnce()
{
    const LocalTime now = TimeSource::Current().LocalNow();
    const std::chrono::duration<double> sinceMidnight = now - std::chrono::floor<std::chrono::days>(now);
    DataManager& data = DataManager::Instance();
    // Keeps the whole days and replaces the time of day with the local one, so that days turn at
    // local midnight. The clock is set directly, without the passes, so the jump itself grants
    // nothing.
    data.sumOfPlayTime = std::trunc(data.sumOfPlayTime / kDay) * kDay + static_cast<float>(sinceMidnight.count());
    data.timeAdjustment = true;
}

void TimeManager::TimeScaleStopController()
{
    ++timeScaleZeroNumber;
    Time::SetScale(0);
}

void TimeManager::TimeScaleRestoreController()
{
    // Stops nest: after two stops, the first restore leaves a count of 1 and the scale at 0, and
    // the second lets time run. A surplus restore ends in the reset too, which brings the count
    // back from -1 to 0.
    if (--timeScaleZeroNumber <= 0)
        ResetTimeScale();
    else
        Time::SetScale(0);
}

void TimeManager::ResetTimeScale()
{
    // Forgets all stops still open, whoever made them. Double speed applies only during a battle,
    // even if the player's setting stays on.
    timeScaleZeroNumber = 0;
    Time::SetScale(DataManager::Instance().doubleSpeed && GameManager::battleState ? 2 : 1);
}

} // namespace qw
