/*
 * Draws an owned runestone as a card and switches the card's selected and blocked looks. Show
 * stores the record's index, lets SetData copy type and tier onto the card, then draws from the
 * record itself. The blocked state lives in the block image alone, which IsBlocked reads back.
 */
#include "equipment/cards/rune_slot.h"

#include "core/data_manager.h"
#include "equipment/perk_lookup.h"
#include "platform/content/describe.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "tables/ui_reference.h"

namespace qw {
namespace {

constexpr float kSelectedScale = 1.1f;

} // namespace

QW_DESCRIBE(RuneSlot)
{
    QW_STATE(dataSlotIndex, runeType, runeTier);
}

void RuneSlot::ConnectReferences()
{
    Card::ConnectReferences();
    runeSlotTierImage = &Require<Image>();
    selectionIndicatorImage = ImageNamed(selectionIndicatorName);
    perkTypeImage = ImageNamed(perkTypeImageName);
    perkImage = ImageNamed(perkImageName);
    runeBlockImage = ImageNamed(runeBlockName);
}

void RuneSlot::SetData()
{
    // A card without a record keeps its earlier type and tier.
    if (dataSlotIndex < 0)
        return;
    const CurrentRuneInfo& rune = DataManager::Instance().currentRuneInfo.at(dataSlotIndex);
    runeType = rune.currentRuneType;
    runeTier = rune.currentTier;
}

void RuneSlot::Show(int dataIndex)
{
    // The index goes first because SetData reads it.
    dataSlotIndex = dataIndex;
    SetData();
    ShowRunePicture(DataManager::Instance().currentRuneInfo.at(dataIndex), *runeSlotTierImage, *perkTypeImage,
                    *perkImage);
    // Must follow ShowRunePicture, which has just put the tier's sprite on the card image that is
    // read here.
    runeBlockImage->ShowAtNativeSize(runeSlotTierImage->sprite);
}

void RuneSlot::SetSelected(bool selected)
{
    Object().SetLocalScale(selected ? kSelectedScale : 1.0f);
    selectionIndicatorImage->SetEnabled(selected);
}

void RuneSlot::SetBlocked(bool blocked)
{
    runeBlockImage->SetEnabled(blocked);
    slotButton->interactable = !blocked;
}

bool RuneSlot::IsBlocked() const
{
    return runeBlockImage->IsEnabled();
}

void ShowRunePicture(const CurrentRuneInfo& rune, Image& card, Image& stone, Image& sign)
{
    card.ShowAtNativeSize(UIReference::instance->item_Card.at(rune.currentTier));
    stone.ShowAtNativeSize(UIReference::instance->runestoneMain.at(rune.currentRuneType));
    sign.ShowAtNativeSize(PerkOf(rune).info->runeSprite);
}

} // namespace qw
