/*
 * Builds, sorts and lays out the arrow cards of an inventory that is lent to different screens. A
 * reset discards all cards, makes new ones from the saved arrows, gives them the click action of
 * the current mode and then arranges them. The sort button only moves to the next order and
 * arranges the same cards again, and no sorting touches the saved data. In the blacksmith's mode,
 * slime and fuser cards share the grid and are placed after the arrows have been sorted.
 */
#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "equipment/blacksmith/black_smith_manager.h"
#include "equipment/card_order.h"
#include "equipment/cards/arrow_slot.h"
#include "equipment/cards/fuser_slot.h"
#include "equipment/cards/slime_slot.h"
#include "equipment/team_equip/team_equip_manager.h"
#include "lobby/main_manager.h"
#include "platform/content/describe.h"
#include "platform/ui/arranger.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "tables/translation.h"

namespace qw {
namespace {

/// Counts as a position beyond all others, so that the main archer's arrow leads.
constexpr int kMainArcherRank = 12;

auto TierKeys(const ArrowSlot& card)
{
    // Keys count from left to right, each only when those before it are equal. `dataSlotIndex`
    // comes last to separate arrows that are otherwise alike.
    return std::tuple(card.currentTier, card.currentLevel, card.currentArrowID, card.dataSlotIndex);
}

auto ElementKeys(const ArrowSlot& card)
{
    return std::pair(card.elementAttribute, TierKeys(card));
}

auto EquippedKeys(const ArrowSlot& card)
{
    // `dataSlotIndex` is used as an index without a check, so the card must already stand for a
    // saved arrow.
    const int position = DataManager::Instance().currentArrowInfo[card.dataSlotIndex].currentEquippedPositionIndex;
    return std::pair(position == kMainArcher ? kMainArcherRank : position, TierKeys(card));
}

template <class Material>
void PlaceAroundArrows(std::vector<Handle<Material>>& cards, int (*compare)(const Material&, const Material&))
{
    SortCards(cards, compare);
    // Blocked cards go to the end one by one and keep their sorted order. The others each go to
    // the very front, which reverses them: A, B, C end up as C, B, A before the arrows.
    for (const auto& card : cards) {
        if (card->IsBlocked())
            card->Object().SetAsLastSibling();
        else
            card->Object().SetSiblingIndex(0);
    }
}

} // namespace

void MainManager::DescribeArrowInventory(TypeInfo& type)
{
    QW_FIELDS(arrowInventoryTransform, arrowInventoryarrangeButton, arrowInventoryarrangeButtonText,
              inventoryGridlayoutTransform, arrowSlotPrefab, perkCardPrefab);
    QW_STATE(arrowSlotSortingIndex, currentInventoryArrowSlot);
    QW_OPERATIONS(ResetInventoryArrowSlot, CheckArrowIsEquipped, ResetArrowSlotEquipImage,
                  SortingCurrentArrowSlotWithoutChangingData, ResetArrowSlotArrangeButtonText,
                  ResetOtherSlotArrangement, ResetArrowSlotArrangement, ClickArrowSlotArrangeButton,
                  SetInventoryGridlayoutRectTransformSize);
}

void MainManager::LendInventoryTo(SceneObject& screen, size_t siblingIndex, InventorySide side)
{
    SceneObject& inventory = *arrowInventoryTransform;
    inventory.SetParent(&screen, SceneObject::Keep::LocalPlace);
    inventory.SetSiblingIndex(siblingIndex);
    const Vec2 place = inventory.LocalPosition();
    // Only the sign of x is chosen, from its absolute value, so lending can be repeated: 300
    // becomes -300 on the left and 300 again on the right, whichever side it came from.
    inventory.SetLocalPosition({side == InventorySide::Left ? -std::abs(place.x) : std::abs(place.x), place.y});
}

void MainManager::ResetInventoryArrowSlot(int eventNumber)
{
    for (SceneObject* card : inventoryGridlayoutTransform->Children())
        card->Require<Card>().Discard();
    // These three lists refer to the cards just discarded, so they are emptied before new ones are
    // made.
    currentInventoryArrowSlot.clear();
    blackSmithManager->slimeSlotList.clear();
    blackSmithManager->fuserSlotList.clear();
    if (eventNumber == InventoryMode::Blacksmith) {
        blackSmithManager->CreateSlimeSlot();
        blackSmithManager->CreateFuserSlot();
    }

    const auto& arrows = DataManager::Instance().currentArrowInfo;
    for (int dataIndex = 0; dataIndex < std::ssize(arrows); ++dataIndex) {
        // Arrows not owned keep their place in the data, so indices can have gaps: with only 0 and
        // 3 owned, the cards are Arrow0 and Arrow3.
        if (!arrows[dataIndex].haveArrow)
            continue;
        auto& card = MakeCard<ArrowSlot>(arrowSlotPrefab, *inventoryGridlayoutTransform);
        card.Object().name = fmt::format("Arrow{}", dataIndex);
        card.Show(dataIndex);
        card.SetEquipped(CheckArrowIsEquipped(dataIndex));
        AddButtonEventToArrowSlot(eventNumber, card, dataIndex);
        currentInventoryArrowSlot.emplace_back(&card);
    }
    teamEquipManager->ShowArrowCount();
    // Sorting needs the full list, so it waits until the loop is done. The size and scroll
    // position come last, when all cards are in place.
    ResetArrowSlotArrangement();
    SetInventoryGridlayoutRectTransformSize();
}

void MainManager::AddButtonEventToArrowSlot(int eventNumber, ArrowSlot& arrowSlot, int dataIndex)
{
    Event& click = arrowSlot.slotButton->onClick;
    // Old listeners go first, so that one click does one thing. In a mode other than the two below
    // the card does nothing when clicked.
    click.RemoveAllListeners();
    if (eventNumber == InventoryMode::Blacksmith)
        click.AddListener(
            [this, &arrowSlot, dataIndex] { blackSmithManager->MoveToUpgradeSlot(arrowSlot.Object(), dataIndex); });
    else if (eventNumber == InventoryMode::TeamEquip)
        click.AddListener([this, &arrowSlot, dataIndex] { teamEquipManager->ShowArrowInfo(arrowSlot, dataIndex); });
}

bool MainManager::CheckArrowIsEquipped(int dataSlotIndex)
{
    // Looks for the arrow's data index among the equipped positions, so the answer does not depend
    // on the order of the cards.
    return std::ranges::count(DataManager::Instance().currentArrowEquippedPosition, dataSlotIndex) > 0;
}

void MainManager::ResetArrowSlotEquipImage()
{
    for (const auto& card : currentInventoryArrowSlot)
        if (card && card->dataSlotIndex >= 0)
            card->SetEquipped(CheckArrowIsEquipped(card->dataSlotIndex));
}

void MainManager::SortingCurrentArrowSlotWithoutChangingData(int sortingType)
{
    // `sortingType` is the index into this table, so its order must match `ArrowOrder`.
    constexpr std::array kComparisons{CompareArrowSlotWithTier, CompareArrowSlotWithElementAttribute,
                                      CompareArrowSlotWithEquippedItem};
    // An unknown type leaves the list in its present order, which is still laid out.
    if (sortingType >= 0 && sortingType < ArrowOrder::Count)
        SortCards(currentInventoryArrowSlot, kComparisons[sortingType]);
    LayOutInOrder(currentInventoryArrowSlot);
}

void MainManager::ResetArrowSlotArrangeButtonText(int sortingType)
{
    arrowInventoryarrangeButtonText->text = Tr(SortOrderText(sortingType));
}

void MainManager::ResetOtherSlotArrangement()
{
    PlaceAroundArrows(blackSmithManager->slimeSlotList, CompareSlimeSlotWithID);
    PlaceAroundArrows(blackSmithManager->fuserSlotList, CompareFuserSlotWithID);
}

void MainManager::ResetArrowSlotArrangement()
{
    // The arrows go first, because the slime and fuser cards are then moved to the front or the
    // end around them.
    SortingCurrentArrowSlotWithoutChangingData(arrowSlotSortingIndex);
    ResetArrowSlotArrangeButtonText(arrowSlotSortingIndex);
    ResetOtherSlotArrangement();
}

void MainManager::ClickArrowSlotArrangeButton()
{
    SoundManager::Instance().ClickSound();
    // The remainder leads from the last order back to the first.
    arrowSlotSortingIndex = (arrowSlotSortingIndex + 1) % ArrowOrder::Count;
    ResetArrowSlotArrangement();
}

void MainManager::SetInventoryGridlayoutRectTransformSize()
{
    // The grid is arranged at once, so that the scroll view returns to its start with the new
    // content in place.
    Arranger::ArrangeNow(*inventoryGridlayoutTransform);
    inventoryGridlayoutTransform->GetInParents<ScrollView>()->ScrollToStart();
}

int MainManager::CompareArrowSlotWithTier(const ArrowSlot& c1, const ArrowSlot& c2)
{
    return CompareCards(c1, c2, TierKeys);
}

int MainManager::CompareArrowSlotWithElementAttribute(const ArrowSlot& c1, const ArrowSlot& c2)
{
    return CompareCards(c1, c2, ElementKeys);
}

int MainManager::CompareArrowSlotWithEquippedItem(const ArrowSlot& c1, const ArrowSlot& c2)
{
    return CompareCards(c1, c2, EquippedKeys);
}

int MainManager::CompareSlimeSlotWithID(const SlimeSlot& c1, const SlimeSlot& c2)
{
    // IDs 2 and 5 give 3, the opposite of an ascending comparison. `PlaceAroundArrows` then turns
    // the unblocked cards round once more.
    return c2.currentSlimeID - c1.currentSlimeID;
}

int MainManager::CompareFuserSlotWithID(const FuserSlot& c1, const FuserSlot& c2)
{
    return c2.currentFuserID - c1.currentFuserID;
}

} // namespace qw
