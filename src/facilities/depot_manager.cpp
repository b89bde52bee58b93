/*
 * Fills the depot's shelves with one slot for each item in stock and runs the popup that a slot
 * opens. InitDepotPanel rebuilds the slots and then decides on the special boxes; a slot leads
 * through OpenCommonItemDepot to SetItemPopupGB, which ties the buttons to OpenItem and
 * OpenMultiItem. Slots and popup keep the amount they were built with, so the panel has to be
 * rebuilt after the stock changes.
 */
#include "facilities/depot_manager.h"

#include "battle/game_manager.h"
#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "lobby/common_item_slot.h"
#include "lobby/item_counters.h"
#include "lobby/main_manager.h"
#include "platform/content/describe.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/translation.h"

#include <fmt/format.h>

#include <algorithm>

namespace qw {
namespace {

// Both the display order and the list of items FindStock accepts. Each entry needs a counter in
// the player's data, because PutEveryItemSlot dereferences the result without a check.
constexpr std::array kShelfOrder{Item::Battery,     Item::PlatinumBattery, Item::GoldTicket,  Item::GoldOre,
                                 Item::CrystalOre,  Item::RandomBag,       Item::ArrowCrate0, Item::ArrowCrate1,
                                 Item::ArrowCrate2, Item::ArrowCrate3,     Item::RuneCrate0,  Item::RuneCrate1,
                                 Item::RuneCrate2};
// These get no batch button. ArrowCrate0 is not among them, so it can be opened in batches.
constexpr std::array kOpenedOneByOne{Item::RandomBag, Item::ArrowCrate1, Item::ArrowCrate2, Item::ArrowCrate3};
constexpr int kBatchSize = 5;
constexpr int kFirstColonyStage = 19;

bool Holds(const auto& items, int itemID)
{
    return std::ranges::find(items, itemID) != items.end();
}

} // namespace

QW_DESCRIBE(DepotManager)
{
    QW_FIELDS(depotItemGridlayout, depotTitleText, colonyBoxSlotGB, tutorialBoxGB, emptyNote);
    QW_FIELDS(getItemPopupGB, getItemPopupTitleText, getItemPopupMainImage, getItemPopupCountText, getItemPopupDescText,
              getItemPopupOpenButton, getItemPopupOpenButtonText, getItemPopupMultiOpenButton,
              getItemPopupMultiOpenButtonText);
    QW_OPERATIONS(InitDepotPanel, PutEveryItemSlot, SetBoxForTutorial, ClickTutorialBox, OpenCommonItemDepot,
                  SetItemPopupGB, CloseCommonItemDepot);
    // The members implemented in the other two source files are registered there, each by its own
    // function.
    DescribeOpenings(type);
    DescribeColonyBox(type);
}

void DepotManager::OnCreate()
{
    mainManager = &FindComponent<MainManager>();
    gameManager = &FindComponent<GameManager>();
}

void DepotManager::OnStart()
{
    // A placeholder until SetDropshipTimer writes the first countdown.
    dropshipTimerText->text = "00:00";
    depotTitleText->text = Tr(LobbyText::Depot);
}

int* DepotManager::FindStock(int itemID)
{
    // The shelf is checked first, so an item that has a counter but no place on the shelf still
    // yields null.
    return Holds(kShelfOrder, itemID) ? FindItemCounter(DataManager::Instance(), itemID) : nullptr;
}

void DepotManager::InitDepotPanel()
{
    // The slots come first, because SetBoxForTutorial looks at whether the slot list is empty.
    PutEveryItemSlot();
    SetBoxForTutorial();
}

void DepotManager::PutEveryItemSlot()
{
    // Without this, each refresh would add a second set of slots beside the old one.
    mainManager->DestroyCreatedItemSlot(SlotList::Depot);
    for (const int itemID : kShelfOrder)
        if (const int count = *FindStock(itemID); count > 0)
            mainManager->PutItemSlot(*depotItemGridlayout, itemID, count, SlotList::Depot);
}

void DepotManager::SetBoxForTutorial()
{
    const DataManager& data = DataManager::Instance();
    tutorialBoxGB->SetActive(!data.tutorialComplete[Lesson::Armory] && data.currentStage > 0);
    // Needs both the world map lesson and stage 19 or later; at stage 18 the box stays hidden even
    // with the lesson complete.
    colonyBoxSlotGB->SetActive(data.tutorialComplete[Lesson::WorldMap] && data.currentStage >= kFirstColonyStage);
    // Comes last because it depends on the two boxes set just above.
    emptyNote->SetActive(mainManager->depotItemSlotList.empty() && !tutorialBoxGB->IsActiveSelf() &&
                         !colonyBoxSlotGB->IsActiveSelf());
}

void DepotManager::ClickTutorialBox()
{
    SoundManager::Instance().ClickSound();
    mainManager->OpenGetNewArrowPopup(kTutorialArrow);
    tutorialBoxGB->SetActive(false);
}

void DepotManager::AddOpenItemDepotEvent(CommonItemSlot& slot, int itemID, int amount)
{
    slot.Object().name = fmt::format("DepotItem{}", itemID);
    // Captures the item and amount by value, so the slot reports the count from when it was made.
    slot.entry_PointerUp().AddListener([this, itemID, amount] { OpenCommonItemDepot(itemID, amount); });
}

void DepotManager::OpenCommonItemDepot(int itemID, int amount)
{
    SoundManager::Instance().ClickSound();
    getItemPopupGB->SetActive(true);
    SetItemPopupGB(itemID, amount);
}

void DepotManager::SetItemPopupGB(int itemID, int amount)
{
    // An item without an entry makes at throw before the popup's contents change.
    const ItemInfo& item = mainManager->itemInfo.at(itemID);
    getItemPopupTitleText->text = Tr(item.titleID);
    getItemPopupMainImage->sprite = item.sprite;
    getItemPopupCountText->text = fmt::format("x{}", amount);
    getItemPopupDescText->text = Tr(item.descID);

    getItemPopupOpenButtonText->text = Tr(GeneralText::Open);
    // The popup is shared by all items, so the listener is set rather than added; one left from an
    // earlier item would open that item as well.
    getItemPopupOpenButton->onClick.SetListener([this, itemID] { OpenItem(itemID); });

    // Five gold tickets show the batch button, four do not, and neither do five random bags.
    getItemPopupMultiOpenButton->SetActive(amount >= kBatchSize && !Holds(kOpenedOneByOne, itemID));
    getItemPopupMultiOpenButtonText->text = fmt::format("{} x{}", Tr(GeneralText::Open), kBatchSize);
    getItemPopupMultiOpenButton->onClick.SetListener([this, itemID] { OpenMultiItem(itemID, kBatchSize); });
}

void DepotManager::CloseCommonItemDepot()
{
    SoundManager::Instance().ClickSound();
    getItemPopupGB->SetActive(false);
}

} // namespace qw
