#pragma once

#include "platform/ui/text.h"
#include "playtest/values.h"
#include "tables/ui_reference.h"

#include <gtest/gtest.h>

#include <string_view>

namespace qw {

/// Whether the price at `path` is lettered as one the wallet can pay. A price in neither of the shared colours fails
/// the test, as it tells the player nothing.
inline bool ShownPayable(std::string_view path)
{
    const Color color = ObjectAt(path).Require<Text>().color;
    EXPECT_TRUE(color == UIReference::instance->availableColor || color == UIReference::instance->unavailableColor)
        << path << " is in neither of the shared colours";
    return color == UIReference::instance->availableColor;
}

} // namespace qw
