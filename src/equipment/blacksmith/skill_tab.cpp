// BlackSmithManager: skill levels, bought with materials of the arrow's element and gold.

#include "core/data_manager.h"
#include "equipment/blacksmith/black_smith_manager.h"
#include "equipment/blacksmith/smith_widgets.h"
#include "lobby/main_manager.h"
#include "platform/animation/animator.h"
#include "platform/content/describe.h"
#include "platform/render/particle_system.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/arrow_info_manager.h"
#include "tables/translation.h"
#include "tables/ui_reference.h"

#include <fmt/format.h>

namespace qw {
namespace {

// The values index skillMaxLevelupPopup and skillMaxLevelupPopupText, so their order has to match
// the order of the entries in those two arrays.
enum MaxLevelPopup { kHeldByTier, kAtTheTop };

// Returns a reference into the player's data, so that FinishSkillUpgrade can subtract from the
// stock through it.
int& MaterialsOf(ElementalAttribute element)
{
    return DataManager::Instance().currentHaveSkillMaterialCount[Index(element)];
}

} // namespace

void BlackSmithManager::DescribeSkillTab(TypeInfo& type)
{
    QW_FIELDS(selectedSkillInfoPopupGameObject, selectedSkillInfoPopupTitleText, selectedSkillInfoPopupPrevLevelText,
              selectedSkillInfoPopupAfterLevelText, selectedSkillInfoPopupExplanationText,
              selectedSkillInfoPopupPrevAbilityText, selectedSkillInfoPopupAfterAbilityText,
              selectedSkillInfoPopupSkillImage, selectedSkillInfoPopupArrowIndicatorAnimator, skillUpgradeCoverAnimator,
              skillUpgradeParticle, skillUpgradeButton, skillUpgradeButtonImage, skillUpgradeMaterialImage,
              skillUpgradeButtonText, skillUpgradePriceText, skillUpgradeMaterialCountText, skillMaxLevelupPopup,
              skillMaxLevelupPopupText);
    QW_STATE(currentSelectedMainArrowSkillNeedMaterialCount, currentSelectedMainArrowSkillNeedMaterialGoldAmount,
             currentSelectedMainArrowElementAttribute);
    QW_OPERATIONS(CloseSelectedMainArrowSkillPopup, CloseSkillMaxLevelPopup, ClickSkillUpgradeButton,
                  FinishSkillUpgrade);
}

// The order of the steps matters. The material step sets the gold cost that the button text reads,
// and the level check comes last because it may close the cover, clear the price and hide the
// popup that the earlier steps have just shown.
void BlackSmithManager::SetMainArrowSkillInfo()
{
    if (!HasMainArrow())
        return;
    SetMainArrowSkillPopup();
    selectedSkillInfoPopupGameObject->SetActive(true);
    SetMainArrowSkillMaterial();
    ResetSkillUpgradeButtonText();
    CheckSkillMaxLevelAndShowPopup();
}

void BlackSmithManager::ClearMainArrowSkillInfo()
{
    CloseSelectedMainArrowSkillPopup();
    ClearSkillPrice();
    CloseSkillMaxLevelPopup();
}

// Refreshes the button as well, since a price of 0 is what disables it.
void BlackSmithManager::ClearSkillPrice()
{
    currentSelectedMainArrowSkillNeedMaterialCount = 0;
    currentSelectedMainArrowSkillNeedMaterialGoldAmount = 0;
    ResetSkillUpgradeButtonText();
}

void BlackSmithManager::SetMainArrowSkillPopup()
{
    const ArrowInfoManager& arrows = *ArrowInfoManager::instance;
    const SkillInfo& skill = arrows.skillInfo[MainArrowKind().skillID];
    const int level = MainArrow().currentSkillLevel;
    // The bare number, which the explanation text takes without a sign; shownAt adds the percent
    // sign for the two ability values if the skill is a percentage.
    const auto amountAt = [&](int at) {
        return FormatWhole(arrows.ReturnFinalSkillAbilityAmount(skill.skillID, at, skill.percentage));
    };
    const auto shownAt = [&](int at) { return skill.percentage ? WithPercentSign(amountAt(at)) : amountAt(at); };

    selectedSkillInfoPopupTitleText->text = Tr(skill.title);
    // Levels are stored from zero and shown from one: a stored level of 2 reads as 3 beside 4. The
    // ability amounts are looked up by the stored level, here 2 and 3.
    ShowChange(*selectedSkillInfoPopupPrevLevelText, LevelLabel(level + 1), *selectedSkillInfoPopupAfterLevelText,
               LevelLabel(level + 2));
    selectedSkillInfoPopupSkillImage->sprite = skill.sprite;
    selectedSkillInfoPopupExplanationText->text = Tr(skill.upgradeStr, amountAt(level));
    ShowChange(*selectedSkillInfoPopupPrevAbilityText, shownAt(level), *selectedSkillInfoPopupAfterAbilityText,
               shownAt(level + 1));
}

void BlackSmithManager::CloseSelectedMainArrowSkillPopup()
{
    selectedSkillInfoPopupGameObject->SetActive(false);
}

void BlackSmithManager::SetMainArrowSkillMaterial()
{
    // Kept in the field because the click and the finished upgrade find the stock by it.
    const ElementalAttribute element = currentSelectedMainArrowElementAttribute =
        MainArrowKind().arrowElementalAttribute;
    const auto& prices = ArrowInfoManager::instance->arrowSkillMaterialInfo;
    const int level = MainArrow().currentSkillLevel;
    // The table is indexed by the level that the skill has now. With 9 entries, level 8 still has
    // a price and level 9 has none, so both costs become 0 and the cover stays shut.
    const bool isPriced = level < std::ssize(prices);
    currentSelectedMainArrowSkillNeedMaterialCount = isPriced ? prices[level].needMaterialCount : 0;
    currentSelectedMainArrowSkillNeedMaterialGoldAmount = isPriced ? prices[level].needGoldAmount : 0;
    skillUpgradeCoverAnimator->SetBool(kCoverOpen, isPriced);
    skillUpgradeMaterialImage->ShowAtNativeSize(UIReference::instance->skillMaterialSprite[Index(element)]);
    ShowStock(*skillUpgradeMaterialCountText, MaterialsOf(element), currentSelectedMainArrowSkillNeedMaterialCount);
}

void BlackSmithManager::CheckSkillMaxLevelAndShowPopup()
{
    // A skill rises as high as its arrow's tier; only the last tier lets it go on to the end of the table.
    const CurrentArrowInfo& arrow = MainArrow();
    const bool isLastTier = arrow.currentTier + 1 >= kTierCount;
    // Below the last tier, an arrow of tier 2 lets its skill rise from 0 to 1 and from 1 to 2,
    // then holds it there. At tier 0 the cap is 0, so the skill is held from the start.
    const auto cap = isLastTier ? std::ssize(ArrowInfoManager::instance->arrowSkillMaterialInfo) : arrow.currentTier;
    // Closed before the check, so that the message for an arrow shown earlier does not stay over
    // one that can still rise.
    CloseSkillMaxLevelPopup();
    if (arrow.currentSkillLevel < cap)
        return;

    skillUpgradeCoverAnimator->SetBool(kCoverOpen, false);
    // Zeroes the costs and so disables the button, but leaves the stock text as
    // SetMainArrowSkillMaterial wrote it.
    ClearSkillPrice();
    const MaxLevelPopup popup = isLastTier ? kAtTheTop : kHeldByTier;
    skillMaxLevelupPopupText[popup]->text =
        Tr(isLastTier ? BlacksmithText::SkillMaxed : BlacksmithText::SkillNeedsTier);
    skillMaxLevelupPopup[popup]->SetActive(true);
    // At the top there is no next level to preview, while a skill held by its tier keeps its
    // preview open.
    if (isLastTier)
        CloseSelectedMainArrowSkillPopup();
}

void BlackSmithManager::CloseSkillMaxLevelPopup()
{
    for (SceneObject* popup : skillMaxLevelupPopup)
        popup->SetActive(false);
}

void BlackSmithManager::ResetSkillUpgradeButtonText()
{
    const float price = currentSelectedMainArrowSkillNeedMaterialGoldAmount;
    skillUpgradeButtonText->text = Tr(GeneralText::UpgradeTab);
    // Enabled means only that there is a step to buy. Whether the player has enough is tested on
    // the click.
    ShowPrice(*skillUpgradeButton, *skillUpgradeButtonImage, *skillUpgradePriceText, price, price > 0);
}

// Takes no payment: the costs stay in their fields until FinishSkillUpgrade subtracts them. If
// TryStrike refuses, the cover and the pointers are left as they are.
void BlackSmithManager::ClickSkillUpgradeButton()
{
    const int owned = MaterialsOf(currentSelectedMainArrowElementAttribute);
    if (!TryStrike(currentSelectedMainArrowSkillNeedMaterialGoldAmount,
                   owned >= currentSelectedMainArrowSkillNeedMaterialCount))
        return;
    skillUpgradeCoverAnimator->SetBool(kCoverOpen, false);
    PointUp(selectedSkillInfoPopupArrowIndicatorAnimator);
}

// Pays from the stored costs and element, so both subtractions must come before
// SetMainArrowSkillInfo, which replaces the costs with those of the next level. It does not
// compare the stock again and relies on the click having done so.
void BlackSmithManager::FinishSkillUpgrade()
{
    DataManager::Instance().currentGold -= currentSelectedMainArrowSkillNeedMaterialGoldAmount;
    MaterialsOf(currentSelectedMainArrowElementAttribute) -= currentSelectedMainArrowSkillNeedMaterialCount;
    ++MainArrow().currentSkillLevel;
    ResetResourceText();
    mainManager->blockPanel->SetActive(false);
    SetMainArrowSkillInfo();
}

} // namespace qw
