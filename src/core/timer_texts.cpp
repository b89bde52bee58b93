#include "core/time_manager.h"
#include "platform/base/numbers.h"

#include <fmt/format.h>

#include <cmath>

namespace qw {
namespace {

/// Whole units within a larger period. The fraction of a second is dropped first.
int UnitsWithin(float second, float unit, float period)
{
    return ToInt(second) % ToInt(period) / ToInt(unit);
}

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
    return UnitsWithin(second, kHour, kDay);
}
int TimeManager::ReturnLeftMinutes(float second)
{
    return UnitsWithin(second, kMinute, kHour);
}
int TimeManager::ReturnLeftSeconds(float second)
{
    return UnitsWithin(second, 1, kMinute);
}
int TimeManager::ReturnLeftMinutesOverSixtyMinute(float second)
{
    return UnitsWithin(second, kMinute, kDay);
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
    return Return24HoursTimer(kDay - std::fmod(second, kDay));
}

float TimeManager::ClockTickRotation(float second)
{
    return -360 * second / kDay;
}

} // namespace qw
