#pragma once

#include <string_view>

namespace qw::Kexo {

/// What the product with that title key costs in coupons. Any product that is not listed is free.
int CouponPrice(std::string_view titleKey);

} // namespace qw::Kexo
