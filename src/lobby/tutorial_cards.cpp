/*
 * Points the blacksmith and spare arrow lessons at cards that are known only at run time. An
 * Activate hook finds the card, scrolls to it and lays an overlay button over it; the matching
 * Click hook hides the overlay and does what pressing the card is meant to do. Both look the card
 * up afresh, so no pointer is kept between them.
 */
#include "equipment/blacksmith/black_smith_manager.h"
#include "equipment/cards/arrow_slot.h"
#include "equipment/cards/slime_slot.h"
#include "equipment/team_equip/team_equip_manager.h"
#include "lobby/main_manager.h"
#include "lobby/tutorial_manager.h"
#include "platform/ui/arranger.h"
#include "platform/ui/scroll_view.h"

namespace qw {
namespace {

/// Places in the inventory, where the main archer's arrow leads.
constexpr size_t kMainArrowCard = 0;
constexpr size_t kSpareArrowCard = 1;

/// `tutorial4Step`.
enum SmithPress : int { ChooseArrow, ChooseSlime };

// Gives null both for a place beyond the list and for an empty handle, so callers need one check.
template <class Card>
Card* CardAt(const std::vector<Handle<Card>>& cards, size_t place)
{
    return place < cards.size() && cards[place] ? &*cards[place] : nullptr;
}

/// The lesson brings a slime of the first kind and just the gold to feed it, while the blacksmith lists the dearest
/// first.
SlimeSlot* CheapestSlime(const std::vector<Handle<SlimeSlot>>& cards)
{
    // Compares ids, not places: from 4, 2 and 7 it picks 2. Stays null if the list holds no card.
    SlimeSlot* cheapest = nullptr;
    for (const auto& card : cards)
        if (card && (!cheapest || card->currentSlimeID < cheapest->currentSlimeID))
            cheapest = &*card;
    return cheapest;
}

} // namespace

// With no card the overlay stays hidden, which ends the lesson.
void TutorialManager::CoverCard(SceneObject& overlay, const Component* card)
{
    overlay.SetActive(card != nullptr);
    if (!card)
        return;
    SceneObject& grid = *mainManager->inventoryGridlayoutTransform;
    // The order matters: the grid must be arranged before the scroll can find the card, and the
    // scroll moves the card, so its centre is read last.
    Arranger::ArrangeNow(grid);
    grid.GetInParents<ScrollView>()->ScrollTo(card->Object());
    overlay.SetPosition(card->Object().WorldRect().Center());
    // SetPanel placed the pointer before this hook ran, and the overlay has moved since.
    AnchorIndicator();
}

void TutorialManager::ActivateTutorial3InventoryArrowSlotButtonGB()
{
    CoverCard(*tutorial3InventoryArrowSlotButtonGB, CardAt(mainManager->currentInventoryArrowSlot, kSpareArrowCard));
}

void TutorialManager::Tutorial3InventoryArrowSlotClick()
{
    tutorial3InventoryArrowSlotButtonGB->SetActive(false);
    if (ArrowSlot* card = CardAt(mainManager->currentInventoryArrowSlot, kSpareArrowCard))
        mainManager->teamEquipManager->ShowArrowInfo(*card, card->dataSlotIndex);
}

void TutorialManager::ActivateTutorial4InventoryArrowSlotButtonGB()
{
    SceneObject& overlay = *tutorial4InventoryArrowSlotButtonGB;
    // One overlay serves both presses, first over the arrow and then over the slime.
    if (tutorial4Step == ChooseArrow)
        CoverCard(overlay, CardAt(mainManager->currentInventoryArrowSlot, kMainArrowCard));
    else
        CoverCard(overlay, CheapestSlime(mainManager->blackSmithManager->slimeSlotList));
}

void TutorialManager::Tutorial4InventoryArrowSlotClick()
{
    tutorial4InventoryArrowSlotButtonGB->SetActive(false);
    BlackSmithManager& smith = *mainManager->blackSmithManager;
    // Keeps the value from before the increment for this press, while the next Activate call
    // already sees the following step. The second branch tests press again, so a missing arrow
    // does not lead to a slime being chosen.
    const int press = tutorial4Step++;
    if (ArrowSlot* arrow = CardAt(mainManager->currentInventoryArrowSlot, kMainArrowCard);
        arrow && press == ChooseArrow)
        smith.MoveToUpgradeSlot(arrow->Object(), arrow->dataSlotIndex);
    else if (SlimeSlot* slime = CheapestSlime(smith.slimeSlotList); slime && press == ChooseSlime)
        smith.MoveToUpgradeSlimeSlot(*slime, slime->currentSlimeID);
}

} // namespace qw
