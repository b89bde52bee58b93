/*
 * Turns one stat line of a runestone record into a translated title and a formatted amount.
 */
#include "equipment/team_equip/rune_option_line.h"

#include "platform/base/numbers.h"
#include "tables/runestone_info_manager.h"
#include "tables/translation.h"

namespace qw {

RuneOptionLine::RuneOptionLine(const CurrentRuneInfo& rune, int line)
{
    if (rune.statOptionID[line] == kNone)
        return;
    const auto& option = RunestoneInfoManager::instance->optionValue.at(rune.statOptionID[line]);
    const float value = rune.statOptionAmount[line];
    title = Tr(option.key);
    // Percentages are stored as fractions: 0.045 is multiplied to 4.5 and shown as 4.5%.
    amount = option.percentage ? WithPercentSign(FormatRuneStat(value * 100)) : FormatRuneStat(value);
}

std::string FormatRuneStat(float amount)
{
    return ShownUpTo(amount, 1);
}

} // namespace qw
