// BlackSmithManager: super levels, bought with three arrows of the same line, or fusers, and gold.

#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "equipment/blacksmith/black_smith_manager.h"
#include "equipment/blacksmith/smith_widgets.h"
#include "equipment/cards/arrow_slot.h"
#include "equipment/cards/fuser_slot.h"
#include "lobby/main_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/content/describe.h"
#include "platform/render/particle_system.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/arrow_info_manager.h"
#include "tables/translation.h"

#include <algorithm>

namespace qw {
namespace {

/// What the step from `superLevel` to the next brings besides the numbers.
std::string ExtraGainAfter(int superLevel)
{
    // The argument is the level before the step, so case 1 describes the gain from +1 to +2.
    // Levels without a case give an empty text, which clears what an earlier arrow left in the
    // popup.
    switch (superLevel) {
    case 1:
    case 5: return Tr(BlacksmithText::BasicPerkLevel) + "+1";
    case 3: return Tr(BlacksmithText::BasicSuperPerk);
    case 6: return Tr(BlacksmithText::UniqueSuperPerk);
    case 7: return Tr(BlacksmithText::UniquePerkLevel) + "+1";
    case 8: return Tr(BlacksmithText::UltimateSuperPerk);
    case 9: return Tr(BlacksmithText::AllPerkLevels) + "+1";
    default: return {};
    }
}

std::string BonusText(int ability, int superLevel)
{
    const float bonus = ArrowInfoManager::instance->ReturnFinalSuperLevelIncreaseAbilityAmount(ability, superLevel);
    // The bonus is a fraction: 0.25 becomes 25 before it gets its plus and percent signs.
    return '+' + WithPercentSign(FormatWhole(bonus * 100));
}

} // namespace

void BlackSmithManager::DescribeSuperTab(TypeInfo& type)
{
    QW_FIELDS(superArrowSlots, superFuserSlots, superUpgradeCoverAnimator, superUpgradeNeedArrowImage,
              superUpgradeParticle, selectedSuperInfoPopupGameObject, superMaxLevelupPopup,
              selectedSuperInfoPopupTitleText, selectedSuperInfoPopupPrevLevelText,
              selectedSuperInfoPopupAfterLevelText, selectedSuperInfoPopupAdditionalAbilityText,
              superMaxLevelupPopupText, selectedSuperInfoPopupAbilityTitleText, selectedSuperInfoPopupPrevAbilityText,
              selectedSuperInfoPopupAfterAbilityText, selectedSuperInfoPopupArrowIndicatorAnimator, superUpgradeButton,
              superUpgradeButtonImage, superUpgradeButtonText, superUpgradePriceText);
    QW_STATE(superUpgradeMergedIndex, insertedSuperArrowSlotCount, currentSelectedMainArrowSuperUpgradeGoldAmount);
    QW_OPERATIONS(CloseSelectedMainArrowSuperPopup, CloseSuperMaxLevelPopup, ClickSuperArrowSlot, ClickSuperFuserSlot,
                  ClickSuperUpgradeButton, FinishSuperUpgrade);
}

// Each position holds both an arrow card and a fuser card, of which at most one is shown. They do
// not come from MakeCard, so their parts have to be connected here before Show can draw on them.
void BlackSmithManager::InitSuperArrowSlotReferences()
{
    for (size_t slot = 0; slot < kSuperSlots; ++slot) {
        superArrowSlots[slot]->ConnectReferences();
        superFuserSlots[slot]->ConnectReferences();
    }
}

void BlackSmithManager::InitInsertedSuperArrowSlotGameObject()
{
    // Forgets the inserted cards first, so that emptying the slots below turns none of them on
    // again.
    InsertedSuperArrowSlotGameObject.fill(nullptr);
    BackToInventoryEveryInsertedSuperArrowSlot();
}

// The arrow kind that the next super level asks for, or null at the top level, which callers must
// check. The key is the main arrow's category plus whole tiers: category 2, needed tier 3 and a
// tier difference of 10 give 32. The tier comes from the price table, not from the main arrow.
const ArrowInfo* BlackSmithManager::SuperMaterial() const
{
    const ArrowInfoManager& arrows = *ArrowInfoManager::instance;
    const int level = MainArrow().currentSuperLevel;
    if (level >= kMaxSuperLevel)
        return nullptr;
    const int tier = arrows.arrowSuperLevelUpgradeInfo[level].needArrowTier;
    return &arrows.arrowInfo.at(MainArrowKind().category + tier * arrows.arrowNextTierIndexDifference);
}

// The slot step sets the gold price before the button reads it. The check for the top level comes
// last, because it undoes what the other steps have shown.
void BlackSmithManager::SetMainArrowSuperInfo()
{
    if (!HasMainArrow())
        return;
    SetMainArrowSuperSlot();
    SetMainArrowSuperInfoPopup();
    selectedSuperInfoPopupGameObject->SetActive(true);
    ResetSuperUpgradeButtonText();
    CheckSuperMaxLevelAndShowPopup();
}

// The price and the count of filled slots are both reset before the button is refreshed, as it is
// drawn from the two. Cards still in the slots go back to the inventory.
void BlackSmithManager::ClearMainArrowSuperInfo()
{
    CloseSelectedMainArrowSuperPopup();
    CloseSuperMaxLevelPopup();
    currentSelectedMainArrowSuperUpgradeGoldAmount = 0;
    BackToInventoryEveryInsertedSuperArrowSlot();
    ResetSuperUpgradeButtonText();
}

void BlackSmithManager::SetMainArrowSuperSlot()
{
    const ArrowInfo* material = SuperMaterial();
    // At the top level this leaves the old price in place; CheckSuperMaxLevelAndShowPopup sets it
    // to 0 afterwards.
    if (!material)
        return;
    SetMergedArrowSuperSlotCover(true);
    for (Image* image : superUpgradeNeedArrowImage)
        image->ShowAtNativeSize(material->sprite);
    currentSelectedMainArrowSuperUpgradeGoldAmount =
        ArrowInfoManager::instance->arrowSuperLevelUpgradeInfo[MainArrow().currentSuperLevel].needGoldAmount;
}

void BlackSmithManager::SetMainArrowSuperInfoPopup()
{
    const int level = MainArrow().currentSuperLevel;
    selectedSuperInfoPopupTitleText->text = Tr(BlacksmithText::SuperLevel);
    // Super levels are shown as they are stored, so an arrow without one reads +0 beside +1.
    ShowChange(*selectedSuperInfoPopupPrevLevelText, '+' + FormatWhole(level), *selectedSuperInfoPopupAfterLevelText,
               '+' + FormatWhole(level + 1));
    for (int ability = 0; ability < ArrowInfoManager::SuperAbilityCount; ++ability) {
        selectedSuperInfoPopupAbilityTitleText[ability]->text = Tr(StatusText(ability));
        ShowChange(*selectedSuperInfoPopupPrevAbilityText[ability], BonusText(ability, level),
                   *selectedSuperInfoPopupAfterAbilityText[ability], BonusText(ability, level + 1));
    }
    selectedSuperInfoPopupAdditionalAbilityText->text = ExtraGainAfter(level);
}

void BlackSmithManager::CloseSelectedMainArrowSuperPopup()
{
    selectedSuperInfoPopupGameObject->SetActive(false);
}

void BlackSmithManager::CheckSuperMaxLevelAndShowPopup()
{
    const bool isAtTop = MainArrow().currentSuperLevel >= kMaxSuperLevel;
    // Set both ways, so that moving from a maxed arrow to a lower one also hides the popup.
    superMaxLevelupPopup->SetActive(isAtTop);
    if (!isAtTop)
        return;
    SetMergedArrowSuperSlotCover(false);
    currentSelectedMainArrowSuperUpgradeGoldAmount = 0;
    ResetSuperUpgradeButtonText();
    superMaxLevelupPopupText->text = Tr(BlacksmithText::SuperLevelMaxed);
    CloseSelectedMainArrowSuperPopup();
}

void BlackSmithManager::CloseSuperMaxLevelPopup()
{
    superMaxLevelupPopup->SetActive(false);
}

void BlackSmithManager::SetMergedArrowSuperSlotCover(bool open)
{
    for (Animator* cover : superUpgradeCoverAnimator)
        cover->SetBool(kCoverOpen, open);
}

void BlackSmithManager::SetSuperArrowSlot(ArrowSlot& arrowSlot, int dataIndex)
{
    arrowSlot.Show(dataIndex);
}

void BlackSmithManager::SetSuperFuserSlot(FuserSlot& fuserSlot, int fuserID) const
{
    // The ID has to be set before Show, which draws the tier from it. The item lookup relies on
    // the fusers following Fuser0 in order of their tier.
    fuserSlot.currentFuserID = fuserID;
    fuserSlot.Show(mainManager->itemInfo[Item::Fuser0 + fuserID].sprite);
}

// Moves an inventory card into the first free slot. An entry below fuserMergedOffset is a position
// in currentArrowInfo, and one from there on is a fuser's tier plus the offset: if the offset were
// 1000, entry 1002 would be the fuser of tier 2.
void BlackSmithManager::PutInSuperSlot(SceneObject& card, int entry)
{
    // The search gives kSuperSlots if no slot is free, and the card then stays in the inventory. A
    // gap is filled first: with slot 0 emptied and 1 and 2 taken, the next card goes into 0.
    const size_t slot = std::ranges::find(superUpgradeMergedIndex, kNone) - superUpgradeMergedIndex.begin();
    if (slot == kSuperSlots)
        return;
    superUpgradeMergedIndex[slot] = entry;
    InsertedSuperArrowSlotGameObject[slot] = &card;
    ++insertedSuperArrowSlotCount;
    // Hidden rather than discarded, so that EmptySuperSlot can bring the same card back.
    card.SetActive(false);
    if (entry >= fuserMergedOffset) {
        SetSuperFuserSlot(*superFuserSlots[slot], entry - fuserMergedOffset);
        superFuserSlots[slot]->SetActive(true);
    } else {
        SetSuperArrowSlot(*superArrowSlots[slot], entry);
        superArrowSlots[slot]->SetActive(true);
    }
    ResetSuperUpgradeButtonText();
}

void BlackSmithManager::ClickSuperArrowSlot(int index)
{
    // Without this check, a tap on an empty slot would lower the count below the number of cards
    // really inserted.
    if (superUpgradeMergedIndex.at(index) == kNone) {
        Log::Diagnostic("Empty Slot");
        return;
    }
    SoundManager::Instance().ClickSound();
    EmptySuperSlot(index);
    --insertedSuperArrowSlotCount;
    ResetSuperUpgradeButtonText();
}

void BlackSmithManager::BackToInventoryEveryInsertedSuperArrowSlot()
{
    for (size_t slot = 0; slot < kSuperSlots; ++slot)
        EmptySuperSlot(slot);
    insertedSuperArrowSlotCount = 0;
}

// Does nothing harmful to a slot that is already empty. It leaves insertedSuperArrowSlotCount
// alone, so the caller has to correct the count: by one for a single slot, to 0 for all of them.
void BlackSmithManager::EmptySuperSlot(size_t index)
{
    if (SceneObject* card = std::exchange(InsertedSuperArrowSlotGameObject[index], nullptr))
        card->SetActive(true);
    superUpgradeMergedIndex[index] = kNone;
    superArrowSlots[index]->SetActive(false);
    superFuserSlots[index]->SetActive(false);
}

void BlackSmithManager::ResetSuperUpgradeButtonText()
{
    const float price = currentSelectedMainArrowSuperUpgradeGoldAmount;
    superUpgradeButtonText->text = Tr(GeneralText::Upgrade);
    // The price shows as soon as there is one, but the button waits for full slots: with two of
    // three filled it is grey with its price visible.
    ShowPrice(*superUpgradeButton, *superUpgradeButtonImage, *superUpgradePriceText, price,
              price > 0 && insertedSuperArrowSlotCount == kSuperSlots);
}

void BlackSmithManager::ClickSuperUpgradeButton()
{
    // The slots are tested first, so TryStrike is not called at all while one of them is empty.
    if (insertedSuperArrowSlotCount == kSuperSlots && TryStrike(currentSelectedMainArrowSuperUpgradeGoldAmount))
        PointUp(selectedSuperInfoPopupArrowIndicatorAnimator);
}

// The gold and the entries are used up before ClearMainArrowSuperInfo, which sets the price to 0
// and every entry to kNone. Called earlier, it would make the upgrade free of gold and lose track
// of what to consume.
void BlackSmithManager::FinishSuperUpgrade()
{
    DataManager::Instance().currentGold -= currentSelectedMainArrowSuperUpgradeGoldAmount;
    ++MainArrow().currentSuperLevel;
    ArrowInfoManager::SetUnlockSuperLevelPerk(upgradeMainArrowIndex);
    ArrowInfoManager::AddPerkLevelBySuperLevel(upgradeMainArrowIndex);
    for (const int entry : superUpgradeMergedIndex)
        Consume(entry);
    // Comes after the loop because the arrow entries are positions in currentArrowInfo and would
    // point at other arrows if the records moved.
    ArrowInfoManager::SortingCurrentArrowInfoData();

    ClearMainArrowSuperInfo();
    SetMergedArrowSuperSlotCover(false);
    ClearUpgradeArrowSlots(true);
    ResetResourceText();
    mainManager->blockPanel->SetActive(false);
}

} // namespace qw
