/*
 * Builds the slots that show rewards, keeps them in lists so that a whole list can be destroyed at
 * once, and explains a reward while its slot is pressed. Each Put method creates a slot from a
 * template, fills it, and attaches press events according to the list it belongs to. The
 * descriptions share a single bubble, which every press moves and rewrites and every release
 * hides. Slots made for an index without a list are not remembered, so destroying the lists leaves
 * them in place.
 */
#include "core/sound_manager.h"
#include "facilities/depot_manager.h"
#include "lobby/arrow_item_slot.h"
#include "lobby/common_item_slot.h"
#include "lobby/main_manager.h"
#include "lobby/rune_item_slot.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "platform/render/camera.h"
#include "platform/ui/pointer_trigger.h"
#include "platform/ui/text.h"
#include "tables/arrow_info_manager.h"
#include "tables/perk_info_manager.h"
#include "tables/runestone_info_manager.h"
#include "tables/translation.h"

namespace qw {

namespace {

/// From the pressed slot's middle to the bubble's near edge, so that the finger does not cover it.
constexpr float kBubbleDistance = 250.0f;
/// As the armory shows a perk's amount.
constexpr int kPerkDecimals = 3;

} // namespace

void MainManager::DescribeItemSlots(TypeInfo& type)
{
    QW_FIELDS(commonItemSlot, arrowItemSlot, runeItemSlot);
    QW_FIELDS(commonItemDescPopup, commonItemTitlePopupText, commonItemDescPopupText);
    QW_STATE(generalItemSlotList, depotItemSlotList, openResultItemSlotList);
    QW_OPERATIONS(DestroyCreatedItemSlot, DestroyEveryCreatedItemSlot, CloseCommonItemDesc, CloseCommonItemDescPopup);
}

MainManager::Slots* MainManager::FindSlotList(int listIndex)
{
    switch (listIndex) {
    case SlotList::General: return &generalItemSlotList;
    case SlotList::Depot: return &depotItemSlotList;
    case SlotList::OpenResult: return &openResultItemSlotList;
    // Null stands for slots that are not tracked; creation and destruction both accept it and skip
    // the list.
    default: return nullptr;
    }
}

SceneObject& MainManager::CreateSlot(const Template& slotTemplate, SceneObject& parent, int listIndex)
{
    SceneObject& slot = slotTemplate.Instantiate(&parent);
    if (Slots* list = FindSlotList(listIndex))
        list->push_back(&slot);
    return slot;
}

CommonItemSlot& MainManager::PutItemSlot(SceneObject& parent, int itemID, float amount, int listIndex)
{
    auto& slot = CreateSlot(commonItemSlot, parent, listIndex).Require<CommonItemSlot>();
    // `at` throws for an id outside the catalogue.
    slot.Show(itemInfo.at(itemID).sprite, amount);
    // A depot slot gets the depot's own event in place of a description. `IsDescribed` leaves the
    // depot out, so no slot made here gets both.
    if (listIndex == SlotList::Depot)
        depotManager->AddOpenItemDepotEvent(slot, itemID, ToInt(amount));
    else if (IsDescribed(listIndex))
        AddOpenItemDescEvent(slot, itemID);
    return slot;
}

// Arrows and runestones in a list of rewards tell what they are while they are held, as items do.
void MainManager::PutArrowItemSlot(SceneObject& parent, int arrowID, int listIndex)
{
    auto& slot = CreateSlot(arrowItemSlot, parent, listIndex).Require<ArrowItemSlot>();
    slot.Show(arrowID);
    if (IsDescribed(listIndex)) {
        const ArrowInfo& arrow = ArrowInfoManager::instance->arrowInfo.at(arrowID);
        AddOpenDescEvent(slot.Object(), Tr(arrow.title), Tr(arrow.explanation));
    }
}

void MainManager::PutRuneItemSlot(SceneObject& parent, int runeType, int runePerkID, int runeTier, int listIndex)
{
    auto& slot = CreateSlot(runeItemSlot, parent, listIndex).Require<RuneItemSlot>();
    slot.Show(runeType, runePerkID, runeTier);
    if (IsDescribed(listIndex)) {
        const PerkInfoManager& perks = *PerkInfoManager::instance;
        const PerkInfo& perk = perks.Info(runeType, runePerkID);
        // The amount is that of a newly made runestone of this tier, whose perk level follows from
        // the tier. It is then put into the translated explanation.
        const float amount = perks.ReturnFinalPerkAbilityAmount(
            runeType, runePerkID, RunestoneInfoManager::NewRunePerkLevel(runeTier), perk.percentage);
        AddOpenDescEvent(slot.Object(), Tr(perk.title), Tr(perk.explanation, ShownUpTo(amount, kPerkDecimals)));
    }
}

bool MainManager::IsDescribed(int listIndex)
{
    return listIndex == SlotList::General || listIndex == SlotList::OpenResult || listIndex == SlotList::Untracked;
}

void MainManager::AddOpenDescEvent(SceneObject& slot, std::string title, std::string text)
{
    PointerTrigger& trigger = slot.Require<PointerTrigger>();
    // The texts are kept as they were translated when the slot was made, while the position is
    // read at the press, since the slot may have been laid out or scrolled in between. The slot
    // can be captured by reference because the trigger that holds the listener is part of it.
    trigger.onDown.AddListener([this, &slot, title = std::move(title), text = std::move(text)] {
        SoundManager::Instance().ClickSound();
        ShowDescBubble(slot.Position(), title, text);
    });
    trigger.onUp.AddListener([this] { CloseCommonItemDescPopup(); });
}

void MainManager::FillItemSlot(CommonItemSlot& slot, int itemID, float amount)
{
    slot.Show(itemInfo.at(itemID).sprite, amount);
    // Listeners add up, so without this a slot that is filled again would still react for its
    // earlier item.
    slot.RemoveAllListenersTrigger();
    AddOpenItemDescEvent(slot, itemID);
}

void MainManager::DestroyCreatedItemSlot(int listIndex)
{
    Slots* list = FindSlotList(listIndex);
    if (!list)
        return;
    // A slot may already be gone, for instance along with its parent, so each handle is tested
    // first.
    for (const Handle<SceneObject>& slot : *list)
        if (slot)
            slot->Destroy();
    // The handles are dropped as well, so that the list can be filled afresh and does not grow
    // with dead entries.
    list->clear();
}

void MainManager::DestroyEveryCreatedItemSlot()
{
    for (const int list : {SlotList::General, SlotList::Depot, SlotList::OpenResult})
        DestroyCreatedItemSlot(list);
}

void MainManager::AddOpenItemDescEvent(CommonItemSlot& slot, int itemID)
{
    // Only the id is kept; title and description are looked up and translated at each press, so
    // they follow a change of language.
    slot.entry_PointerDown().AddListener([this, &slot, itemID] { OpenCommonItemDesc(slot, itemID); });
    slot.entry_PointerUp().AddListener([this] { CloseCommonItemDescPopup(); });
}

void MainManager::OpenCommonItemDesc(const CommonItemSlot& slot, int itemID)
{
    const ItemInfo& item = itemInfo.at(itemID);
    SoundManager::Instance().ClickSound();
    OpenCommonItemDescPopup(slot.Position(), item.titleID, item.descID);
}

void MainManager::OpenCommonItemDescPopup(Vec2 buttonPosition, std::string_view titleKey, std::string_view descKey)
{
    ShowDescBubble(buttonPosition, Tr(titleKey), Tr(descKey));
}

void MainManager::ShowDescBubble(Vec2 buttonPosition, const std::string& title, const std::string& text)
{
    SceneObject& bubble = *commonItemDescPopup;
    // From the slot's middle to the bubble's middle: the gap plus half the bubble's width. A
    // bubble 400 wide stands 250 + 200 = 450 away.
    const float shift = kBubbleDistance + 0.5f * bubble.Size().x;
    // A slot right of the camera's middle gets its bubble on the left, and any other slot on the
    // right, so the bubble opens towards the middle of the screen.
    const bool onTheRight = buttonPosition.x > mainCamera->Position().x;
    // The button's position is in world coordinates, the shift in those of the bubble's parent.
    // Placing the bubble on the slot and reading its local position back converts the one to the
    // other.
    bubble.SetPosition(buttonPosition);
    Vec2 place = bubble.LocalPosition() + Vec2{onTheRight ? -shift : shift, 0};

    // Beside a slot at the top or bottom edge, part of it would be off the screen.
    const float reach = 0.5f * (Camera::kScreenSize.y - bubble.Size().y);
    // `reach` is how far the bubble's middle may lie from the screen's: with a screen 1920 high
    // and a bubble 320 high it is 800, so a height of 900 becomes 800. The bubble must not be
    // taller than the screen, or the lower bound would pass the upper one, which `clamp` does not
    // allow.
    place.y = std::clamp(place.y, -reach, reach);

    bubble.SetLocalPosition(place);
    bubble.SetActive(true);
    commonItemTitlePopupText->text = title;
    commonItemDescPopupText->text = text;
}

void MainManager::CloseCommonItemDesc(int /*itemID*/)
{
    // The id is not needed, as there is just one bubble to close.
    CloseCommonItemDescPopup();
}

void MainManager::CloseCommonItemDescPopup()
{
    commonItemDescPopup->SetActive(false);
}

} // namespace qw
