/*
 * Writes one runestone into a column of texts, for the upgrade and the transformation popups. Both
 * fill the options and the perk through ShowOptions and ShowPerk; the upgrade adds tier and
 * damage. Colouring the changes is a separate step that touches colours alone, so it leaves the
 * shown texts as they are.
 */
#include "equipment/team_equip/rune_column.h"

#include "equipment/perk_lookup.h"
#include "equipment/team_equip/rune_option_line.h"
#include "platform/content/describe.h"
#include "platform/ui/text.h"
#include "tables/translation.h"
#include "tables/ui_reference.h"

namespace qw {
namespace {

constexpr const char* kUnknown = "?";

} // namespace

QW_DESCRIBE(RuneColumn)
{
    QW_FIELDS(titleOptionText, optionAmountText, titlePerkText, levelPerkText);
    // ShowForUpgrade and ColourChangesFrom use these without a check, so they need a column that
    // has them.
    QW_OPTIONAL_FIELDS(tierText, titleDamageText, damageText, gainColor, lossColor);
}

void RuneColumn::ShowForUpgrade(const CurrentRuneInfo& rune)
{
    tierText->text = Tr(ColorTierText(rune.currentTier));
    titleDamageText->text = Tr(StatusText::Damage);
    damageText->text = FormatRuneStat(rune.basicDamage);
    ShowOptions(rune, "");
    const HeldPerk perk = PerkOf(rune);
    ShowPerk(perk.type, perk.Title(), LevelLabel(perk.level + 1));
}

void RuneColumn::ColourChangesFrom(const CurrentRuneInfo& before, const CurrentRuneInfo& after)
{
    const auto colour = [this](Text& amount, bool lowered) { amount.color = lowered ? lossColor : gainColor; };
    colour(*damageText, after.basicDamage < before.basicDamage);
    for (int line = 0; line < kRuneOptionLines; ++line) {
        // A stat that the runestone did not have before is all gain, wherever it stood.
        const auto same = std::ranges::find(before.statOptionID, after.statOptionID[line]);
        const bool lowered = after.statOptionID[line] != kNone && same != before.statOptionID.end() &&
                             after.statOptionAmount[line] < before.statOptionAmount[same - before.statOptionID.begin()];
        colour(*optionAmountText[line], lowered);
    }
}

void RuneColumn::ShowForTransformation(const CurrentRuneInfo& rune)
{
    ShowOptions(rune, "+");
    const HeldPerk perk = PerkOf(rune);
    ShowPerk(perk.type, perk.Title(), LevelLabel(perk.level + 1));
}

void RuneColumn::ShowUnknown(int runeType)
{
    for (int line = 0; line < kRuneOptionLines; ++line) {
        titleOptionText[line]->text = kUnknown;
        optionAmountText[line]->text.clear();
    }
    // The type is known before the roll, so the perk's colour can already be shown.
    ShowPerk(runeType, kUnknown, "");
}

void RuneColumn::ShowOptions(const CurrentRuneInfo& rune, const std::string& sign)
{
    for (int line = 0; line < kRuneOptionLines; ++line) {
        const RuneOptionLine option(rune, line);
        titleOptionText[line]->text = option.title;
        // An empty amount gets no sign, or a lone plus would appear.
        optionAmountText[line]->text = option.amount.empty() ? "" : sign + option.amount;
    }
}

void RuneColumn::ShowPerk(int runeType, std::string title, std::string level)
{
    titlePerkText->text = std::move(title);
    levelPerkText->text = std::move(level);
    titlePerkText->color = levelPerkText->color = UIReference::instance->perk_color.at(runeType);
}

} // namespace qw
