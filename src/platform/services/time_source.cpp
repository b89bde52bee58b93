/*
 * Reads the system clock in 100 ns ticks, shifts instants by the zone offset in force at them, and
 * parses local timestamps.
 */
#include "platform/services/time_source.h"

#include <cstdio>
#include <ctime>
#include <string>

namespace qw {

using namespace std::chrono;

UtcTime SystemTimeSource::UtcNow() const
{
    return floor<Ticks>(system_clock::now());
}

LocalTime SystemTimeSource::ToLocal(UtcTime instant) const
{
    const std::time_t whole = floor<seconds>(instant).time_since_epoch().count();
    std::tm fields{};
    // localtime_r need not reread the zone settings itself, so a change while running could be
    // missed.
    tzset();
    localtime_r(&whole, &fields);
    // Shifting the instant itself keeps its fraction of a second.
    return LocalTime(instant.time_since_epoch() + seconds(fields.tm_gmtoff));
}

std::optional<LocalTime> ParseLocalTime(std::string_view text)
{
    unsigned y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    int length = 0;
    if (std::sscanf(std::string(text).c_str(), "%4u-%2u-%2uT%2u:%2u:%2u%n", &y, &mo, &d, &h, &mi, &s, &length) != 6)
        return std::nullopt;
    const year_month_day date{year(static_cast<int>(y)), month(mo), day(d)};
    // With a trailing "Z", length is 19 but the text 20, so it fails.
    if (length != std::ssize(text) || !date.ok() || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    return local_days(date) + hours(h) + minutes(mi) + seconds(s);
}

} // namespace qw
