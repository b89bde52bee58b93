/*
 * Finds a product's coupon price by scanning a small constant table for its title key.
 */
#include "edition/coupon_prices.h"

#include <utility>

namespace qw::Kexo {

int CouponPrice(std::string_view titleKey)
{
    constexpr std::pair<std::string_view, int> kPrices[] = {
        {"PACKAGE_NAME_000", 648},  {"PACKAGE_NAME_001", 128}, {"PACKAGE_NAME_002", 198}, {"PACKAGE_NAME_003", 2588},
        {"PACKAGE_NAME_004", 1280}, {"BUNDLE_NAME_002", 28},   {"BUNDLE_NAME_003", 488},  {"BUNDLE_NAME_006", 258},
        {"BUNDLE_NAME_007", 98},    {"BUNDLE_NAME_009", 888},  {"BUNDLE_NAME_013", 1280}, {"RUBY_NAME_000", 48},
        {"RUBY_NAME_001", 98},      {"RUBY_NAME_002", 198},    {"RUBY_NAME_003", 648},    {"RUBY_NAME_004", 1080},
        {"RUBY_NAME_005", 1888},    {"RUBY_NAME_006", 48},     {"RUBY_NAME_007", 88},     {"RUBY_NAME_008", 128},
    };
    // Only an exact match counts: "RUBY_NAME_003" gives 648, while the same key in small letters
    // passes every row and comes out as 0. A new product therefore needs its row here before it
    // costs anything.
    for (const auto& [key, price] : kPrices)
        if (key == titleKey)
            return price;
    return 0;
}

} // namespace qw::Kexo
