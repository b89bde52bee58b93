#include "equipment/team_equip/rune_sheet.h"

#include "equipment/cards/rune_slot.h"
#include "equipment/perk_lookup.h"
#include "equipment/team_equip/rune_option_line.h"
#include "platform/content/describe.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/translation.h"
#include "tables/ui_reference.h"

namespace qw {
namespace {

/// Marks the stats that a runestone rolled, beside the damage that every runestone has: a small dot, set apart from the
/// stat's name so that it reads as a mark of the line and not as part of the word.
const std::string kOptionBullet = "<size=24>●</size> ";

} // namespace

QW_DESCRIBE(RuneSheet)
{
    QW_FIELDS(runestoneBackgroundImage, runestoneImage, runestonePerkImage, runestoneTitleText, runestoneTierBackground,
              runestoneTierText, runestonePerkText, runestoneBasicDamageTitleText, runestoneBasicDamageAmountText,
              runestoneOptionTitleText, runestoneOptionAmountText);
}

void RuneSheet::Show(const CurrentRuneInfo& rune)
{
    ShowRunePicture(rune, *runestoneBackgroundImage, *runestoneImage, *runestonePerkImage);
    runestoneTitleText->text = Tr(RuneTypeText(rune.currentRuneType));
    runestoneTierBackground->color = UIReference::instance->tierColor.at(rune.currentTier);
    runestoneTierText->text = Tr(TierText(rune.currentTier));

    const HeldPerk perk = PerkOf(rune);
    runestonePerkText->text = fmt::format("{} {}", perk.Title(), LevelLabel(perk.level + 1));
    runestonePerkText->color = perk.TypeColor();

    runestoneBasicDamageTitleText->text = Tr(StatusText::Damage);
    runestoneBasicDamageAmountText->text = FormatRuneStat(rune.basicDamage);
    for (int line = 0; line < kRuneOptionLines; ++line) {
        const RuneOptionLine option(rune, line);
        runestoneOptionTitleText[line]->text = option.title.empty() ? "" : kOptionBullet + option.title;
        runestoneOptionAmountText[line]->text = option.amount;
    }
}

} // namespace qw
