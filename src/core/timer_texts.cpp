/*
 * Splits durations into whole units and joins them into count-down texts. Plain divisions give
 * totals, while a shared template first takes the remainder within a larger period. The longer
 * texts are built from the shorter ones, so a change to the minutes reaches the hour texts too.
 */
#include "core/time_manager.h"
#include "platform/base/numbers.h"

#include <fmt/format.h>

#include <cmath>

namespace qw {
namespace {

/// Whole units within a larger period, both in whole seconds. The fraction of a second is dropped first.
template <int Unit, int Period>
int UnitsWithin(float second)
{
    static_assert(Unit > 0 && Period > 0);
    // For minutes within the hour, 3725.9 seconds become 3725, then 125 after the remainder, then
    // 2.
    return ToInt(second) % Period / Unit;
}

// The remainder needs integers. The float constants are whole numbers, so the casts lose nothing.
constexpr int kWholeMinute = static_cast<int>(TimeManager::kMinute);
constexpr int kWholeHour = static_cast<int>(TimeManager::kHour);
constexpr int kWholeDay = static_cast<int>(TimeManager::kDay);

} // namespace

int TimeManager::ReturnDays(float second)
{
    return ToInt(second / kDay);
}
int TimeManager::ReturnHours(float second)
{
    return ToInt(second / kHour);
}
int TimeManager::ReturnMinutes(float second)
{
    return ToInt(second / kMinute);
}

int TimeManager::ReturnLeftHours(float second)
{
    return UnitsWithin<kWholeHour, kWholeDay>(second);
}
int TimeManager::ReturnLeftMinutes(float second)
{
    return UnitsWithin<kWholeMinute, kWholeHour>(second);
}
int TimeManager::ReturnLeftSeconds(float second)
{
    return UnitsWithin<1, kWholeMinute>(second);
}
int TimeManager::ReturnLeftMinutesOverSixtyMinute(float second)
{
    return UnitsWithin<kWholeMinute, kWholeDay>(second);
}

std::string TimeManager::ReturnMinuteSecondTimer(float second)
{
    return fmt::format("{:02}:{:02}", ReturnLeftMinutes(second), ReturnLeftSeconds(second));
}

std::string TimeManager::Return24HoursTimer(float second)
{
    return fmt::format("{:02}:{}", ReturnLeftHours(second), ReturnMinuteSecondTimer(second));
}

std::string TimeManager::Return24HoursClockwiseTimer(float second)
{
    // A reading of 90000 is 3600 into its day, which leaves 82800, or "23:00:00". Exactly at
    // midnight a whole day is left, and the text wraps to "00:00:00".
    return Return24HoursTimer(kDay - std::fmod(second, kDay));
}

float TimeManager::ClockTickRotation(float second)
{
    // 21600 seconds, a quarter of a day, give -90. Later days run on past -360 without wrapping.
    return -360 * second / kDay;
}

} // namespace qw
