// BlackSmithManager: the experience gauge, which runs towards what the material will bring.

#include "core/records.h"
#include "equipment/blacksmith/black_smith_manager.h"
#include "equipment/cards/arrow_slot.h"
#include "platform/content/describe.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/arrow_info_manager.h"
#include "tables/translation.h"

namespace qw {

void BlackSmithManager::DescribeExpGauge(TypeInfo& type)
{
    QW_FIELDS(arrowExpInfo, upgradeLevelText, superLevelText, expText, expGuageImage, guageBarSpeed);
    QW_STATE(selectedMainArrowCurrentLevel, selectedMainArrowCurrentExp, selectedMainArrowCurrentSuperLevel,
             selectedMainArrowCurrentTier);
    QW_OPERATIONS(ActiveUpgradeUI);
}

// Counted from 0, like the levels it is compared with. It goes by the tier copied in
// SetSelectedMainArrowLevelAndExpInfo, which must have run for the arrow on the anvil.
int BlackSmithManager::TopLevel() const
{
    return ArrowInfoManager::instance->arrowExpInfo[selectedMainArrowCurrentTier].arrowMaxLevel;
}

float BlackSmithManager::ExpNeededAt(int level) const
{
    return ArrowInfoManager::instance->ArrowNeedExpAmount(level, selectedMainArrowCurrentTier);
}

void BlackSmithManager::ActiveUpgradeUI(bool active)
{
    arrowExpInfo->SetActive(active);
    if (active)
        return;
    // Withdraws the offer along with the gauge: TryStrike ignores a price of 0.
    selectedMainArrowExpectedFinalGold = 0;
    ResetUpgradeButtonGoldText();
}

void BlackSmithManager::SetSelectedMainArrowLevelAndExpInfo()
{
    // The animation writes to the current level and experience through references, so it must not
    // run on over the values set below.
    applyExpCor.Stop();
    const CurrentArrowInfo& arrow = MainArrow();
    selectedMainArrowExpectedFinalLevel = selectedMainArrowCurrentLevel = arrow.currentLevel;
    selectedMainArrowExpectedFinalExp = selectedMainArrowCurrentExp = arrow.currentExp;
    selectedMainArrowCurrentSuperLevel = arrow.currentSuperLevel;
    selectedMainArrowCurrentTier = arrow.currentTier;
    ResetSelectedMainArrowExpectedFinalLevelAndExpInfo();
}

void BlackSmithManager::ResetSelectedMainArrowExpectedFinalLevelAndExpInfo()
{
    // Material may promise more than the tier allows. With a top level of 9 and an expected 11,
    // the gauge shows level 10, a full bar and the text for the highest level.
    const int level = std::min(selectedMainArrowExpectedFinalLevel, TopLevel());
    ShowExp(selectedMainArrowExpectedFinalExp, level);
    if (level == TopLevel()) {
        expGuageImage->SetFillAmount(1);
        expText->text = Tr(GeneralText::MaxLevel);
    }
    superLevelText->text = SuperLevelText(selectedMainArrowCurrentSuperLevel);
}

void BlackSmithManager::ShowExp(float exp, int level)
{
    // Levels are stored from 0 and shown from 1.
    upgradeLevelText->text = FormatWhole(level + 1);
    expGuageImage->SetFillAmount(exp / ExpNeededAt(level));
    expText->text = FormatWhole(exp) + '/' + FormatWhole(ExpNeededAt(level));
}

// Moves the shown values themselves, so a run that is stopped halfway leaves them where the next
// one can pick up. It goes down as well as up, for material that is taken back.
Routine BlackSmithManager::ApplyExpAnimation(int targetLevel, float targetExp)
{
    int& level = selectedMainArrowCurrentLevel;
    float& exp = selectedMainArrowCurrentExp;
    // The same share of the bar in every frame, however long that is.
    const auto step = [&] { return Time::kPhysicsStep * ExpNeededAt(level) * guageBarSpeed; };

    while (level != targetLevel) {
        const bool rising = level < targetLevel;
        while (rising ? expGuageImage->FillAmount() < 1 : expGuageImage->FillAmount() > 0) {
            co_await NextFrame{};
            ShowExp(exp += rising ? step() : -step(), level);
        }
        level += rising ? 1 : -1;
        // A rise enters the next level with an empty bar, a fall enters the lower one with a full
        // bar. From level 2 to 4 the bar fills twice, then moves on to targetExp.
        ShowExp(exp = rising ? 0 : ExpNeededAt(level), level);
    }

    if (level < TopLevel()) {
        // Stops within one step of the target and then sets it exactly; full steps could swing
        // around it without end.
        while (std::abs(targetExp - exp) > step()) {
            co_await NextFrame{};
            ShowExp(exp += targetExp > exp ? step() : -step(), level);
        }
        exp = targetExp;
    } else {
        // At the top level targetExp no longer counts, and the bar simply fills.
        while (expGuageImage->FillAmount() < 1) {
            co_await NextFrame{};
            ShowExp(exp += step(), level);
            // Replaces the figures that ShowExp has just written.
            expText->text = Tr(GeneralText::MaxLevel);
        }
        exp = ExpNeededAt(level);
    }
    ResetSelectedMainArrowExpectedFinalLevelAndExpInfo();
}

} // namespace qw
