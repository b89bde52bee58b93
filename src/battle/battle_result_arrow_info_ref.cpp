/*
 * Writes an arrow's level and experience into the texts and bar of its row on the battle result
 * panel.
 */
#include "battle/battle_result_arrow_info_ref.h"

#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/translation.h"

#include <fmt/format.h>

namespace qw {

QW_DESCRIBE_RECORD(BattleResultArrowInfoRef)
{
    QW_FIELDS(arrowSlotGB, titleText, arrowImage, arrowShadowImage, levelText, levelupText, expGuageImage, expText);
}

void BattleResultArrowInfoRef::ShowLevel(int level) const
{
    // Levels are stored from zero, so level 0 reads "LV 1".
    levelText->text = fmt::format("LV {}", level + 1);
}

void BattleResultArrowInfoRef::ShowExp(float exp, float need) const
{
    // The need must not be zero. 30 of 120 fills a quarter.
    expGuageImage->SetFillAmount(exp / need);
    expText->text = fmt::format("XP {}/{}", FormatWhole(exp), FormatWhole(need));
}

// The fill is a parameter so that ApplyExpAnimation can move the bar under the fixed text.
void BattleResultArrowInfoRef::ShowMaxLevel(float fill) const
{
    expGuageImage->SetFillAmount(fill);
    expText->text = Tr(GeneralText::MaxLevel);
}

} // namespace qw
