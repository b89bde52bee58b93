// BlackSmithManager: levelling and evolving, with their results.

#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "equipment/blacksmith/black_smith_manager.h"
#include "equipment/blacksmith/smith_widgets.h"
#include "equipment/perk_lookup.h"
#include "lobby/main_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "platform/render/particle_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/arrow_info_manager.h"
#include "tables/perk_info.h"
#include "tables/translation.h"
#include "tables/ui_reference.h"

#include <fmt/format.h>

namespace qw {
namespace {

// How long the result of levelling stays open if the player does not close it.
constexpr float kResultSeconds = 10;
constexpr float kRevealSeconds = 0.67f;
// Indexed by the tier that the arrow has reached: tiers 0, 2 and 4 bring a perk, the tiers between
// them and the last one do not.
constexpr std::array<int, kTierCount> kNewPerkByTier{PerkType::Basic,    kNone, PerkType::Unique, kNone,
                                                     PerkType::Ultimate, kNone};

/// A kind of arrow at a level, as the result popups write it.
struct ShownStats {
    std::string damage, attackRate, criticalRate;
};

// Takes the level as stored, counted from 0. Rates are fractions in the tables and are written
// times 100, so a critical rate of 0.05 becomes 5 with a percent sign.
ShownStats StatsOf(int arrowID, int level)
{
    const ArrowInfoManager& arrows = *ArrowInfoManager::instance;
    return {FormatWhole(arrows.ReturnArrowAttackDamage(arrowID, level)),
            FormatWhole(arrows.ReturnArrowAttackRate(arrowID, level) * 100),
            WithPercentSign(ShownUpTo(arrows.ReturnArrowCriticalRate(arrowID, level) * 100, 1))};
}

} // namespace

void BlackSmithManager::DescribeLevelUp(TypeInfo& type)
{
    QW_FIELDS(sparkleParticle, popup_upgradeResult, popup_upgradeResult_titleLevelText,
              popup_upgradeResult_prevLevelText, popup_upgradeResult_afterLevelText,
              popup_upgradeResult_titleDamageText, popup_upgradeResult_prevDamageText,
              popup_upgradeResult_afterDamageText, popup_upgradeResult_titleAttackRateText,
              popup_upgradeResult_prevAttackRateText, popup_upgradeResult_afterAttackRateText,
              popup_upgradeResult_ArrowIndicatorAnimator);
    QW_FIELDS(popup_evolutionResult, popup_evolutionResult_arrowImage, popup_evolutionResult_elementalImage,
              popup_evolutionResult_arrowNameText, popup_evolutionResult_arrowTierText, popup_evolutionResult_descText,
              popup_evolutionResult_confirmButtonText, popup_evolutionResult_elementalText,
              popup_evolutionResult_arrowDamageTitleText, popup_evolutionResult_prevArrowDamageText,
              popup_evolutionResult_afterArrowDamageText, popup_evolutionResult_arrowAttackRateTitleText,
              popup_evolutionResult_prevArrowAttackRateText, popup_evolutionResult_afterArrowAttackRateText,
              popup_evolutionResult_arrowCriticalRateTitleText, popup_evolutionResult_prevArrowCriticalRateText,
              popup_evolutionResult_afterArrowCriticalRateText, popup_evolutionResult_newPerkBackImage,
              popup_evolutionResult_newPerkImage, popup_evolutionResult_newPerkSlotText, specialEffectLineParent,
              arrowImageParent, specialEffectParticle);
    QW_OPERATIONS(ClickUpgradeButton, FinishUpgrade, OpenUpgradeResultPopup, SetUpgradeResultPopup,
                  SetEvolutionResultPopup, CloseUpgradeResultPopup, CloseEvolutionResultPopup);
}

void BlackSmithManager::ClickUpgradeButton()
{
    // Serves both levelling and evolving, since either one puts its price into the same field. An
    // earlier result is closed only if the hammer really starts.
    if (TryStrike(selectedMainArrowExpectedFinalGold))
        CloseUpgradeResultPopup();
}

// Carries out the plan once the hammer has fallen. The price is paid first, because
// ActiveUpgradeUI sets it to 0 at the end. The main arrow is changed and its title redrawn before
// the sorting, while its index still points to it. evolutionState is left alone for
// OpenUpgradeResultPopup.
void BlackSmithManager::FinishUpgrade()
{
    DataManager::Instance().currentGold -= selectedMainArrowExpectedFinalGold;
    if (evolutionState)
        Evolve();
    else
        RaiseLevel();
    selectedMainArrowExpectedFinalLevel = 0;
    selectedMainArrowExpectedFinalExp = 0;

    // The whole array is walked, as empty slots hold kNone and are skipped by Consume.
    for (const int entry : upgradeMergedIndex)
        Consume(entry);
    ResetResourceText();
    ResetArrowTopInfoText();
    // From here until the slots are cleared, the data indexes that they hold mean nothing.
    ArrowInfoManager::SortingCurrentArrowInfoData();
    applyExpCor.Stop();
    ActiveUpgradeUI(false);
}

void BlackSmithManager::Evolve()
{
    DataManager& data = DataManager::Instance();
    CurrentArrowInfo& arrow = MainArrow();
    // Kept for the popup, which compares the two kinds after the record has already changed.
    const int previousID = arrow.currentArrowID;
    // The next tier of a kind lies a fixed distance further on in the table: with a difference of
    // 10, arrow 3 would become arrow 13.
    arrow.currentArrowID += ArrowInfoManager::instance->arrowNextTierIndexDifference;
    // From here MainArrowKind describes the evolved arrow, so the new ID has to be written before
    // the tier and the perk are read.
    arrow.currentTier = MainArrowKind().basicTier;
    // Only the perk's ID is replaced; whatever else the record holds about the arrow's perks
    // stays, as does its super level.
    arrow.currentArrowPerk.perkID = MainArrowKind().arrowPerk.perkID;
    arrow.currentLevel = 0;
    arrow.currentExp = 0;
    SetEvolutionResultPopup(previousID, arrow.currentArrowID);

    // Counts for every evolution, with tiers 3 and 4 adding to a second quest below. An arrow that
    // reaches tier 3 thus advances two weekly quests. A full counter stays at its maximum instead
    // of wrapping around.
    AddSaturating(data.weeklyQuestSolvedCondition[WeeklyQuest::Evolutions]);
    if (arrow.currentTier == 3)
        AddSaturating(data.weeklyQuestSolvedCondition[WeeklyQuest::EvolutionsToTier3]);
    else if (arrow.currentTier == 4)
        AddSaturating(data.monthlyQuestSolvedCondition[MonthlyQuest::EvolutionsToTier4]);
}

void BlackSmithManager::RaiseLevel()
{
    CurrentArrowInfo& arrow = MainArrow();
    // Levels beyond the tier's top are dropped. With a top level of 9, an arrow at 7 that was fed
    // enough for 11 ends at 9, and the daily quest gains 2.
    const int level = std::min(selectedMainArrowExpectedFinalLevel, TopLevel());
    // The popup and the quest both need the former level, so they come before it is overwritten.
    SetUpgradeResultPopup(arrow.currentArrowID, arrow.currentLevel, level);
    AddSaturating(DataManager::Instance().dailyQuestSolvedCondition[DailyQuest::ArrowLevelsGained],
                  level - arrow.currentLevel);
    arrow.currentLevel = level;
    // Rounding the need up can leave a fraction owing.
    arrow.currentExp = std::max(selectedMainArrowExpectedFinalExp, 0.0f);
}

void BlackSmithManager::OpenUpgradeResultPopup()
{
    // Has to be asked before ClearUpgradeArrowSlots, which resets the flag.
    if (evolutionState) {
        popup_evolutionResult->SetActive(true);
        // This popup has no timer and stays until the player confirms it.
        StartRoutine(EvolutionResultPopupAnimationController());
    } else {
        popup_upgradeResult->SetActive(true);
        PointUp(popup_upgradeResult_ArrowIndicatorAnimator);
        // The handle lets CloseUpgradeResultPopup stop the timer, which could otherwise close a
        // later result too early.
        AutoCloseUpgradeResultPopupCor = StartRoutine(AutoCloseUpgradeResultPopup());
    }
    // FinishUpgrade has used up material and sorted the arrows, so the old cards no longer match
    // the record and are built anew.
    ClearUpgradeArrowSlots(true);
    // Ends the block that TryStrike put up.
    mainManager->blockPanel->SetActive(false);
    SetMergedArrowSlotCover(false, currentOpenSlotCount);
}

Routine BlackSmithManager::AutoCloseUpgradeResultPopup()
{
    co_await Seconds{kResultSeconds};
    // This also stops the routine that is making the call, so no further work should be placed
    // after it.
    CloseUpgradeResultPopup();
}

// Also used when the panel opens, the tab changes or a new strike begins, whether or not a result
// is showing.
void BlackSmithManager::CloseUpgradeResultPopup()
{
    SoundManager::Instance().ClickSound();
    popup_upgradeResult->SetActive(false);
    AutoCloseUpgradeResultPopupCor.Stop();
}

Routine BlackSmithManager::EvolutionResultPopupAnimationController()
{
    // Sets all three objects, because an earlier evolution leaves them in the state of its final
    // reveal. The lines play alone for a moment, then give way to the arrow and its particles.
    specialEffectLineParent->SetActive(true);
    arrowImageParent->SetActive(false);
    specialEffectParticle->SetActive(false);
    co_await Seconds{kRevealSeconds};
    specialEffectLineParent->SetActive(false);
    arrowImageParent->SetActive(true);
    specialEffectParticle->SetActive(true);
}

void BlackSmithManager::CloseEvolutionResultPopup()
{
    SoundManager::Instance().ClickSound();
    popup_evolutionResult->SetActive(false);
}

void BlackSmithManager::SetUpgradeResultPopup(int arrowId, int prevLevel, int afterLevel)
{
    const ShownStats prev = StatsOf(arrowId, prevLevel), after = StatsOf(arrowId, afterLevel);
    popup_upgradeResult_titleLevelText->text = Tr(GeneralText::LevelUpResult);
    // Labels count from 1 but StatsOf takes the stored level: going from 4 to 6 is labelled as 5
    // and 7, with the figures of 4 and 6.
    ShowChange(*popup_upgradeResult_prevLevelText, LevelLabel(prevLevel + 1), *popup_upgradeResult_afterLevelText,
               LevelLabel(afterLevel + 1));
    popup_upgradeResult_titleDamageText->text = Tr(StatusText::Damage);
    ShowChange(*popup_upgradeResult_prevDamageText, prev.damage, *popup_upgradeResult_afterDamageText, after.damage);
    popup_upgradeResult_titleAttackRateText->text = Tr(StatusText::AttackRate);
    ShowChange(*popup_upgradeResult_prevAttackRateText, prev.attackRate, *popup_upgradeResult_afterAttackRateText,
               after.attackRate);
}

void BlackSmithManager::SetEvolutionResultPopup(int beforeArrowId, int afterArrowId)
{
    const ArrowInfoManager& arrows = *ArrowInfoManager::instance;
    const UIReference& ui = *UIReference::instance;
    const ArrowInfo& evolved = arrows.arrowInfo.at(afterArrowId);
    const size_t element = Index(evolved.arrowElementalAttribute);
    popup_evolutionResult_arrowImage->sprite = evolved.sprite;
    popup_evolutionResult_arrowNameText->text = Tr(evolved.title);
    popup_evolutionResult_arrowTierText->text = Tr(TierText(evolved.basicTier));
    popup_evolutionResult_arrowTierText->color = ui.tierColor[evolved.basicTier];
    popup_evolutionResult_descText->text = Tr(GeneralText::Quoted, Tr(evolved.explanation));
    popup_evolutionResult_confirmButtonText->text = Tr(GeneralText::Confirm);
    popup_evolutionResult_elementalImage->ShowAtNativeSize(ui.Arrow_Elemental[element]);
    popup_evolutionResult_elementalText->text = Tr(ElementText(element));

    // An arrow evolves from the top level of its tier and starts again at 0, so these are the two
    // levels whose figures are compared.
    const int formerTop = arrows.arrowExpInfo[arrows.arrowInfo.at(beforeArrowId).basicTier].arrowMaxLevel;
    const ShownStats prev = StatsOf(beforeArrowId, formerTop), after = StatsOf(afterArrowId, 0);
    popup_evolutionResult_arrowDamageTitleText->text = Tr(StatusText::Damage);
    ShowChange(*popup_evolutionResult_prevArrowDamageText, prev.damage, *popup_evolutionResult_afterArrowDamageText,
               after.damage);
    popup_evolutionResult_arrowAttackRateTitleText->text = Tr(StatusText::AttackRate);
    ShowChange(*popup_evolutionResult_prevArrowAttackRateText, prev.attackRate,
               *popup_evolutionResult_afterArrowAttackRateText, after.attackRate);
    popup_evolutionResult_arrowCriticalRateTitleText->text = Tr(StatusText::CriticalRate);
    ShowChange(*popup_evolutionResult_prevArrowCriticalRateText, prev.criticalRate,
               *popup_evolutionResult_afterArrowCriticalRateText, after.criticalRate);

    // Decided by the new tier alone. Where it brings no perk, both images are hidden and the text
    // says so, and the early return keeps kNone from being used as an index below.
    const int perkType = kNewPerkByTier[evolved.basicTier];
    popup_evolutionResult_newPerkBackImage->SetActive(perkType != kNone);
    popup_evolutionResult_newPerkImage->SetActive(perkType != kNone);
    if (perkType == kNone) {
        popup_evolutionResult_newPerkSlotText->text = Tr(GeneralText::NoNewPerk);
        return;
    }
    // Taken from the evolved kind's table entry, whose perk Evolve has also written to the record.
    const HeldPerk perk = PerkOf(evolved.arrowPerk, perkType);
    popup_evolutionResult_newPerkBackImage->sprite = ui.perk_icon_background[perkType];
    popup_evolutionResult_newPerkImage->sprite = perk.info->defaultSprite;
    popup_evolutionResult_newPerkSlotText->text = Tr(GeneralText::PerkUnlocked, perk.Title());
}

} // namespace qw
