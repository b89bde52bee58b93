#pragma once

#include "platform/services/time_source.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The edition's own economy. It lies directly in the preference store, apart from the player record and its saves.
namespace qw::Kexo {

/// A whole number that starts at 0.
struct Counter {
    std::string_view key;

    int Get() const;
    /// Stops at the largest number instead of overflowing.
    void Add(int amount) const;
    /// Takes the price if the counter covers it.
    bool TryTake(int price) const;
};

/// Something that happens once and for good.
struct Flag {
    std::string key;

    bool IsSet() const;
    /// Returns whether this was the first time.
    bool Set() const;
};

/// An instant, kept to the second.
struct TimeStamp {
    std::string_view key;

    /// None also for a text that does not parse.
    std::optional<UtcTime> Get() const;
    void Set(UtcTime time) const;
};

inline constexpr Counter kCoupons{"KexoCouponCount"};
inline constexpr Counter kCouponsEverDrawn{"KexoAllCouponCount"};
inline constexpr Counter kUniversalCoins{"KexoUniversalCoin"};
inline constexpr Counter kFragments{"KexoFreeAdFragmentCount"};
inline constexpr Counter kDraws{"KexoPlayerGachaCount"};
inline constexpr TimeStamp kNextFreeDraw{"KexoOneGachaNextTime"};
inline constexpr TimeStamp kNextTenDraw{"KexoTenGachaNextTime"};
inline const Flag kAdsRemoved{"KexoRemoveAds"};
inline const Flag kShareRewardClaimed{"KexoPlayerGetActivity1"};
inline const Flag kFirstDailyRewardShown{"KexoFirstShowDailyReward"};

/// Brings every counter that holds no whole number from 0 to the most a count may hold into that range, or to 0, and
/// returns their keys.
std::vector<std::string_view> RepairCounters();

// For the coupon and universal-coin balances, whose labels must hear of every change.
void Earn(Counter balance, int amount);
bool TrySpend(Counter balance, int price);

} // namespace qw::Kexo
