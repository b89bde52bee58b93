/*
 * Reads and writes the edition's counters, flags and time stamps in the preference store, with no
 * copy kept here. Counter methods change a number silently; Earn and TrySpend do the same and then
 * raise the coin event, which the balance labels listen to.
 */
#include "edition/kexo_store.h"

#include "edition/kexo_static_manager.h"
#include "platform/base/numbers.h"
#include "platform/store/preference_store.h"

#include <fmt/format.h>

#include <algorithm>

namespace qw::Kexo {

int Counter::Get() const
{
    return PreferenceStore::Current().GetInt(key);
}

void Counter::Add(int amount) const
{
    PreferenceStore::Current().SetInt(key, SaturatingSum(Get(), amount));
}

bool Counter::TryTake(int price) const
{
    if (Get() < price)
        return false;
    Add(-price);
    return true;
}

std::vector<std::string_view> RepairCounters()
{
    std::vector<std::string_view> repaired;
    PreferenceStore& store = PreferenceStore::Current();
    for (const Counter counter : {kCoupons, kCouponsEverDrawn, kUniversalCoins, kFragments, kDraws}) {
        const PreferenceValue* value = store.Find(counter.key);
        if (!value)
            continue;
        const int* count = std::get_if<int>(value);
        // A value of another type becomes 0, as does -5, and a number above kHighestCount becomes
        // kHighestCount.
        const int sound = count ? std::clamp(*count, 0, kHighestCount) : 0;
        if (count && *count == sound)
            continue;
        store.SetInt(counter.key, sound);
        repaired.push_back(counter.key);
    }
    return repaired;
}

bool Flag::IsSet() const
{
    // The key's presence alone counts; its text is not read.
    return PreferenceStore::Current().HasKey(key);
}

bool Flag::Set() const
{
    // Must be asked before the write, after which the key exists.
    const bool isFirst = !IsSet();
    PreferenceStore::Current().SetString(key, "");
    return isFirst;
}

std::optional<UtcTime> TimeStamp::Get() const
{
    // "12/31/2026 23:59:00"
    const std::string text = PreferenceStore::Current().GetString(key);
    // The length is checked first, because the indexing and the substr calls below need those
    // characters to be there.
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ')
        return std::nullopt;
    // Reorders the text for the parser: 12/31/2026 23:59:00 becomes 2026-12-31T23:59:00.
    const std::optional<LocalTime> time = ParseLocalTime(
        fmt::format("{}-{}-{}T{}", text.substr(6, 4), text.substr(0, 2), text.substr(3, 2), text.substr(11)));
    // Set wrote the digits of a UTC time, so they are taken over as they are, with no shift for a
    // time zone.
    return time ? std::optional(UtcTime(time->time_since_epoch())) : std::nullopt;
}

void TimeStamp::Set(UtcTime time) const
{
    // Rounding down to the day leaves a remainder from 0 to just under 24 hours, which is the time
    // of day.
    const auto midnight = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(midnight);
    const std::chrono::hh_mm_ss clock(time - midnight);
    PreferenceStore::Current().SetString(key, fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned{date.month()},
                                                          unsigned{date.day()}, int{date.year()}, clock.hours().count(),
                                                          clock.minutes().count(), clock.seconds().count()));
}

void Earn(Counter balance, int amount)
{
    balance.Add(amount);
    KexoStaticManager::KexoChangeCoinEvent.Invoke();
}

bool TrySpend(Counter balance, int price)
{
    if (!balance.TryTake(price))
        return false;
    KexoStaticManager::KexoChangeCoinEvent.Invoke();
    return true;
}

} // namespace qw::Kexo
