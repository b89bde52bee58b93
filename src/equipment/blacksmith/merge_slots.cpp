// BlackSmithManager: the first tab's material, and what it will bring and cost.

#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "equipment/blacksmith/black_smith_manager.h"
#include "equipment/blacksmith/smith_widgets.h"
#include "equipment/cards/arrow_slot.h"
#include "equipment/cards/fuser_slot.h"
#include "equipment/cards/slime_slot.h"
#include "equipment/inventory_modes.h"
#include "lobby/main_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/content/describe.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/arrow_info_manager.h"
#include "tables/translation.h"

#include <algorithm>

namespace qw {
namespace {

struct SlimeValue {
    float exp = 0, gold = 0;
};

// What one slime adds to the plan: kind 1 brings 22500 exp and costs 13500 gold. A kind outside 0
// to 5 is worth nothing instead of reading past the table.
SlimeValue ValueOfSlime(int kind)
{
    constexpr std::array<SlimeValue, 6> kValues{
        {{7500, 4000}, {22500, 13500}, {40000, 21500}, {59500, 28500}, {82500, 37500}, {115000, 58500}}};
    return kind >= 0 && kind < std::ssize(kValues) ? kValues[kind] : SlimeValue{};
}

/// None for the last tier.
const ArrowInfoManager::ArrowEvolutionInfo* EvolutionFrom(int tier)
{
    return tier + 1 < kTierCount ? &ArrowInfoManager::instance->arrowEvolutionInfo[tier] : nullptr;
}

} // namespace

void BlackSmithManager::DescribeMergeSlots(TypeInfo& type)
{
    QW_FIELDS(upgradeMergedArrowSlotTransform, mergedArrowSlotCoverImageAnimator, upgradeButton, upgradeButtonImage,
              upgradeButtonText, upgradePriceText);
    QW_STATE(upgradeMergedIndex, currentOpenSlotCount, selectedMainArrowExpectedFinalLevel,
             selectedMainArrowExpectedFinalExp, selectedMainArrowExpectedFinalGold);
    QW_OPERATIONS(ReturnSlimeExp, ReturnSlimeNeedGold, ApplyExp, SetMergedArrowSlotCover, ResetUpgradeButtonGoldText);
}

float BlackSmithManager::ReturnSlimeExp(int slimeID)
{
    return ValueOfSlime(slimeID).exp;
}
float BlackSmithManager::ReturnSlimeNeedGold(int slimeID)
{
    return ValueOfSlime(slimeID).gold;
}

void BlackSmithManager::OpenMergeSlots()
{
    SetBlockLockArrowSlot();
    ActiveUpgradeUI(true);
    SetSelectedMainArrowLevelAndExpInfo();
    // At its top level the main arrow takes material for evolution, below it material for exp.
    // Feeding, taking back and the button's text all branch on this flag, so it is set before any
    // slot opens.
    evolutionState = selectedMainArrowCurrentLevel >= TopLevel();
    if (evolutionState) {
        const auto* evolution = EvolutionFrom(selectedMainArrowCurrentTier);
        // On the last tier there is no evolution, so no slot opens and PutInMergeSlot turns every
        // card away.
        SetMergedArrowSlotCover(true, evolution ? evolution->needArrowAmount : 0);
        SetBlockOnlyEvolutionableArrowSlot();
        // The filter on the next line can only block, so blocks left from an earlier main arrow
        // are lifted first. The arrow filter above follows no such reset, which keeps locked
        // arrows blocked.
        UnblockEveryFuserSlot();
        SetBlockOnlyEvolutionableFuserSlot();
    } else {
        SetMergedArrowSlotCover(true, kMergeSlots);
        UnblockEverySlimeSlot();
    }
    ResetBottomStateText();
    ResetRightButtonTextRelatedEvoultionState();
    ResetUpgradeButtonGoldText();
}

// To close, the caller passes how many covers to shut; the open count then falls to 0 whatever the
// number. A count beyond the covers throws at the lookup.
void BlackSmithManager::SetMergedArrowSlotCover(bool open, int openSlotCount)
{
    for (int slot = 0; slot < openSlotCount; ++slot)
        mergedArrowSlotCoverImageAnimator.at(slot)->SetBool(kCoverOpen, open);
    currentOpenSlotCount = open ? openSlotCount : 0;
}

void BlackSmithManager::FeedArrow(ArrowSlot& card)
{
    if (!evolutionState && RefuseIfLevelIsFull())
        return;
    // Nothing is priced and the button keeps its listener unless the card has really found a slot.
    if (!PutInMergeSlot(card, card.dataSlotIndex))
        return;
    card.slotButton->onClick.SetListener([this, &card] { MoveBackToInventory(card.Object()); });
    const auto& worth = ArrowInfoManager::instance->arrowExpInfo[card.currentTier];
    // Evolution has one fixed price however many cards lie in the slots, while exp material adds
    // its own gold and exp card by card.
    if (evolutionState)
        PriceEvolution(true);
    else
        AddToPlan(worth.needGoldAmount, worth.givingExpAmount);
}

void BlackSmithManager::MoveToUpgradeSlimeSlot(SlimeSlot& slimeSlot, int slimeID)
{
    if (currentState != BlacksmithTab::Level || !HasMainArrow()) {
        Log::Diagnostic("Arrow can't add anymore");
        SoundManager::Instance().ErrorSound();
        return;
    }
    if (RefuseIfLevelIsFull())
        return;
    SoundManager::Instance().ClickSound();
    if (!PutInMergeSlot(slimeSlot, slimeMergedOffset + slimeID))
        return;
    slimeSlot.slotButton->onClick.SetListener([this, &slimeSlot] { MoveBackToInventorySlimeSlot(slimeSlot); });
    AddToPlan(ReturnSlimeNeedGold(slimeID), ReturnSlimeExp(slimeID));
}

void BlackSmithManager::MoveToUpgradeFuserSlot(FuserSlot& fuserSlot, int fuserID)
{
    if (currentState != BlacksmithTab::Level && currentState != BlacksmithTab::Super) {
        Log::Diagnostic("Can't add");
        SoundManager::Instance().ErrorSound();
        return;
    }
    SoundManager::Instance().ClickSound();
    // The same click serves two tabs: Super has a place of its own for the fuser, and Level uses
    // the merge slots.
    if (currentState == BlacksmithTab::Super) {
        PutInSuperSlot(fuserSlot.Object(), fuserMergedOffset + fuserID);
    } else if (PutInMergeSlot(fuserSlot, fuserMergedOffset + fuserID)) {
        fuserSlot.slotButton->onClick.SetListener([this, &fuserSlot] { MoveBackToInventoryFuserSlot(fuserSlot); });
        PriceEvolution(true);
    }
}

bool BlackSmithManager::RefuseIfLevelIsFull()
{
    // Tests the planned level, not the present one, so cards already in the slots count. The card
    // that reaches or passes the top is still accepted, and the next one is refused.
    if (selectedMainArrowExpectedFinalLevel < TopLevel())
        return false;
    Log::Diagnostic("Level is Full, Can't add more Arrow");
    mainManager->RefuseWithNotice(Tr(GeneralText::LevelFull));
    return true;
}

// The entry is an arrow's data index, or slimeMergedOffset or fuserMergedOffset plus the kind. It
// is stored under the same slot number that the card keeps, so that TakeFromMergeSlot can find it
// again.
bool BlackSmithManager::PutInMergeSlot(InventoryCard& card, int entry)
{
    // Takes the first gap: with slots 0 and 2 filled and four open, the card goes to 1. If two are
    // open and both are filled, the search gives 2 or more and the card is refused.
    const int slot = std::ranges::find(upgradeMergedIndex, kNone) - upgradeMergedIndex.begin();
    if (slot >= currentOpenSlotCount)
        return false;
    upgradeMergedIndex[slot] = entry;
    card.upgradeMergedIndex = slot;
    card.Object().SetParent(upgradeMergedArrowSlotTransform, SceneObject::Keep::LocalPlace);
    return true;
}

void BlackSmithManager::TakeFromMergeSlot(InventoryCard& card)
{
    // The card must be in a slot. Its own index and the slot's entry are cleared together, so
    // neither can point to the other afterwards.
    upgradeMergedIndex.at(std::exchange(card.upgradeMergedIndex, kNone)) = kNone;
    card.Object().SetParent(mainManager->inventoryGridlayoutTransform, SceneObject::Keep::LocalPlace);
    mainManager->ResetArrowSlotArrangement();
}

void BlackSmithManager::MoveBackToInventory(SceneObject& target)
{
    SoundManager::Instance().SmithPutItemSound();
    if (auto* slime = target.Get<SlimeSlot>())
        return MoveBackToInventorySlimeSlot(*slime);
    if (auto* fuser = target.Get<FuserSlot>())
        return MoveBackToInventoryFuserSlot(*fuser);

    // Whatever is neither slime nor fuser must be an arrow. Its button returns to the inventory's
    // usual listener, and its worth is taken off by the same table row that FeedArrow added.
    ArrowSlot& card = target.Require<ArrowSlot>();
    TakeFromMergeSlot(card);
    mainManager->AddButtonEventToArrowSlot(InventoryMode::Blacksmith, card, card.dataSlotIndex);
    const auto& worth = ArrowInfoManager::instance->arrowExpInfo[card.currentTier];
    if (evolutionState)
        PriceEvolution(false);
    else
        AddToPlan(-worth.needGoldAmount, -worth.givingExpAmount);
}

void BlackSmithManager::MoveBackToInventorySlimeSlot(SlimeSlot& slimeSlot)
{
    SoundManager::Instance().ClickSound();
    const int kind = slimeSlot.currentSlimeID;
    TakeFromMergeSlot(slimeSlot);
    slimeSlot.slotButton->onClick.SetListener([this, &slimeSlot, kind] { MoveToUpgradeSlimeSlot(slimeSlot, kind); });
    AddToPlan(-ReturnSlimeNeedGold(kind), -ReturnSlimeExp(kind));
}

void BlackSmithManager::MoveBackToInventoryFuserSlot(FuserSlot& fuserSlot)
{
    SoundManager::Instance().ClickSound();
    TakeFromMergeSlot(fuserSlot);
    fuserSlot.slotButton->onClick.SetListener(
        [this, &fuserSlot] { MoveToUpgradeFuserSlot(fuserSlot, fuserSlot.currentFuserID); });
    // Taking one card back already sets the price to 0; adding the next one restores it in full.
    PriceEvolution(false);
}

// Goes through a copy of the child list, since every card moved back leaves this parent while the
// loop is running.
void BlackSmithManager::EmptyMergeSlots()
{
    // Discarded cards linger, hidden, until the frame's end.
    for (SceneObject* card : std::vector(upgradeMergedArrowSlotTransform->Children()))
        if (card->IsActiveSelf())
            MoveBackToInventory(*card);
}

void BlackSmithManager::AddToPlan(float gold, float exp)
{
    selectedMainArrowExpectedFinalGold += gold;
    ApplyExp(exp);
    ResetUpgradeButtonGoldText();
}

void BlackSmithManager::PriceEvolution(bool hasMaterial)
{
    const auto* evolution = EvolutionFrom(selectedMainArrowCurrentTier);
    selectedMainArrowExpectedFinalGold = hasMaterial && evolution ? evolution->needGoldAmount : 0;
    ResetUpgradeButtonGoldText();
}

// Carries exp over level borders in both directions. Suppose level 3 needs 100 and level 4 needs
// 150: 260 exp from an empty level 3 leaves 160, then 10 at level 5. Taking 260 off again gives
// -250, then -100 at level 4 and 0 at level 3.
void BlackSmithManager::ApplyExp(float earningExpAmount)
{
    int& level = selectedMainArrowExpectedFinalLevel;
    float& exp = selectedMainArrowExpectedFinalExp;
    exp += earningExpAmount;
    if (earningExpAmount >= 0) {
        // An exact fit doesn't raise the level: 100 of 100 stays as a full bar. The postfix step
        // charges the level being left, and the prefix step below refunds the level being returned
        // to.
        while (exp > ExpNeededAt(level))
            exp -= std::ceil(ExpNeededAt(level++));
    } else {
        while (exp < 0 && level > 0)
            exp += std::ceil(ExpNeededAt(--level));
    }
    // The previous animation is stopped so that two don't run at once. Only the shown level is
    // held to the top; the plan may run past it, so that taking cards back reverses the sums.
    applyExpCor.Stop();
    applyExpCor = StartRoutine(ApplyExpAnimation(std::min(level, TopLevel()), exp));
}

int BlackSmithManager::CountMergedCards() const
{
    return std::ssize(upgradeMergedIndex) - std::ranges::count(upgradeMergedIndex, kNone);
}

void BlackSmithManager::ResetUpgradeButtonGoldText()
{
    const auto* evolution = EvolutionFrom(selectedMainArrowCurrentTier);
    // Evolution needs exactly the set number of cards. A level upgrade has no such number, and the
    // test for a price above 0 covers empty slots.
    const bool isComplete = !evolutionState || (evolution && CountMergedCards() == evolution->needArrowAmount);
    upgradeButtonText->text = Tr(evolutionState ? GeneralText::Evolve : GeneralText::Upgrade);
    ShowPrice(*upgradeButton, *upgradeButtonImage, *upgradePriceText, selectedMainArrowExpectedFinalGold,
              selectedMainArrowExpectedFinalGold > 0 && isComplete);
}

} // namespace qw
