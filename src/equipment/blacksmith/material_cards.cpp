// BlackSmithManager: the inventory's slimes and fusers, and which cards may be used.

#include "core/data_manager.h"
#include "equipment/blacksmith/black_smith_manager.h"
#include "equipment/cards/arrow_slot.h"
#include "equipment/cards/fuser_slot.h"
#include "equipment/cards/slime_slot.h"
#include "lobby/main_manager.h"
#include "platform/content/describe.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "tables/arrow_info.h"

#include <fmt/format.h>

namespace qw {
namespace {

// Limits the cards made for one slime kind or fuser tier, not the stock itself: 45 owned of one
// kind give 30 cards.
constexpr int kMostCardsOfAKind = 30;

void SetAllBlocked(const auto& cards, bool blocked)
{
    for (const auto& card : cards)
        card->SetBlocked(blocked);
}

// Only ever adds blocks. Cards that pass the test keep the state they had, so a locked arrow stays
// blocked, and a caller that wants a fresh choice must unblock the cards first.
void BlockUnless(const auto& cards, auto isUsable)
{
    for (const auto& card : cards)
        if (!isUsable(*card))
            card->SetBlocked(true);
}

} // namespace

void BlackSmithManager::DescribeMaterialCards(TypeInfo& type)
{
    QW_FIELDS(slimeSlotPrefab, fuserSlotPrefab);
    QW_STATE(slimeSlotList, fuserSlotList);
}

void BlackSmithManager::CreateSlimeSlot()
{
    const auto& owned = DataManager::Instance().slimeArrowExpItem;
    for (int kind = 0; kind < std::ssize(owned); ++kind) {
        for (int i = 0; i < std::min(owned[kind], kMostCardsOfAKind); ++i) {
            auto& card = MakeCard<SlimeSlot>(slimeSlotPrefab, *mainManager->inventoryGridlayoutTransform);
            card.Object().name = fmt::format("Slime{}", kind);
            card.currentSlimeID = kind;
            // The slime items lie in a row in itemInfo, in the order of the owned counts: kind 2
            // takes its sprite from Slime0 + 2.
            card.Show(mainManager->itemInfo[Item::Slime0 + kind].sprite);
            card.slotButton->onClick.SetListener([this, &card, kind] { MoveToUpgradeSlimeSlot(card, kind); });
            slimeSlotList.emplace_back(&card);
        }
    }
}

void BlackSmithManager::CreateFuserSlot()
{
    // Old handles are dropped first, so that blocking and unblocking go over the newly made cards
    // only.
    fuserSlotList.clear();
    const auto& owned = DataManager::Instance().arrowEvolutionFuser;
    for (int tier = 0; tier < std::ssize(owned); ++tier) {
        for (int i = 0; i < std::min(owned[tier], kMostCardsOfAKind); ++i) {
            auto& card = MakeCard<FuserSlot>(fuserSlotPrefab, *mainManager->inventoryGridlayoutTransform);
            card.Object().name = fmt::format("Fuser{}", tier);
            SetSuperFuserSlot(card, tier);
            // This click offers the fuser as material. Once it lies in a merge slot,
            // MoveToUpgradeFuserSlot gives the button the way back instead.
            card.slotButton->onClick.SetListener([this, &card, tier] { MoveToUpgradeFuserSlot(card, tier); });
            fuserSlotList.emplace_back(&card);
        }
    }
}

void BlackSmithManager::BlockEveryArrowSlot()
{
    SetAllBlocked(mainManager->currentInventoryArrowSlot, true);
}
void BlackSmithManager::UnblockEveryArrowSlot()
{
    SetAllBlocked(mainManager->currentInventoryArrowSlot, false);
}
void BlackSmithManager::BlockEverySlimeSlot()
{
    SetAllBlocked(slimeSlotList, true);
}
void BlackSmithManager::UnblockEverySlimeSlot()
{
    SetAllBlocked(slimeSlotList, false);
}
void BlackSmithManager::BlockEveryFuserSlot()
{
    SetAllBlocked(fuserSlotList, true);
}
void BlackSmithManager::UnblockEveryFuserSlot()
{
    SetAllBlocked(fuserSlotList, false);
}

void BlackSmithManager::SetBlockLockArrowSlot()
{
    if (!HasMainArrow())
        return;
    for (ArrowSlot* card : mainManager->currentInventoryArrowSlot) {
        if (DataManager::Instance().currentArrowInfo[card->dataSlotIndex].locked) {
            card->SetBlocked(true);
            // The lock image sets these cards apart from those blocked merely for being
            // unsuitable.
            card->slotLockImage->SetEnabled(true);
        }
    }
}

// Evolution takes arrows of the main arrow's own tier: for a tier 2 arrow, only tier 2 cards are
// left as they were. On the last tier the second condition fails for every card, so all are
// blocked.
void BlackSmithManager::SetBlockOnlyEvolutionableArrowSlot()
{
    if (!HasMainArrow() || !evolutionState)
        return;
    const int tier = MainArrow().currentTier;
    BlockUnless(mainManager->currentInventoryArrowSlot,
                [tier](const ArrowSlot& card) { return card.currentTier == tier && tier + 1 < kTierCount; });
}

// A fuser's number is the tier it helps to leave, so a tier 2 arrow needs fuser 2.
void BlackSmithManager::SetBlockOnlyEvolutionableFuserSlot()
{
    if (HasMainArrow() && evolutionState)
        BlockUnless(fuserSlotList,
                    [&](const FuserSlot& card) { return card.currentFuserID == MainArrow().currentTier; });
}

void BlackSmithManager::SetBlockArrowSlotForSuperUpgrade()
{
    if (!HasMainArrow())
        return;
    // SuperMaterial may give null, and then the test fails for every card and all arrows are
    // blocked.
    const ArrowInfo* material = SuperMaterial();
    BlockUnless(mainManager->currentInventoryArrowSlot,
                [material](const ArrowSlot& card) { return material && card.currentArrowID == material->arrowID; });
}

void BlackSmithManager::SetBlockFuserSlotForSuperUpgrade()
{
    // Without a main arrow every fuser is blocked, whereas the arrow cards are then left alone.
    // With one, the fuser has to match the basic tier of the material arrow, not the tier of the
    // main arrow.
    const ArrowInfo* material = HasMainArrow() ? SuperMaterial() : nullptr;
    BlockUnless(fuserSlotList,
                [material](const FuserSlot& card) { return material && card.currentFuserID == material->basicTier; });
}

} // namespace qw
