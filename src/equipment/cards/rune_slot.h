#pragma once

#include "core/record_indexes.h"
#include "equipment/cards/card.h"

namespace qw {

struct CurrentRuneInfo;

/// One owned runestone that sits in no arrow.
class RuneSlot : public Card {
    QW_COMPONENT(RuneSlot, Card)

    static constexpr std::string_view selectionIndicatorName = "selectionIndicator";
    static constexpr std::string_view perkTypeImageName = "perkTypeImage";
    static constexpr std::string_view perkImageName = "perkImage";
    static constexpr std::string_view runeBlockName = "BlockImage";

    Handle<Image> runeSlotTierImage, selectionIndicatorImage, perkTypeImage, perkImage, runeBlockImage;

    /// Into `currentRuneInfo`.
    int dataSlotIndex = kNone;
    int runeType = kNone;
    int runeTier = kNone;

    void ConnectReferences() override;
    /// Copies the values of the runestone at `dataSlotIndex`, if there is one.
    void SetData();
    /// Becomes the card of an owned runestone.
    void Show(int dataIndex);
    void SetSelected(bool selected);
    /// A blocked card is darkened, takes no click and sorts behind the others.
    void SetBlocked(bool blocked);
    bool IsBlocked() const;
};

/// Draws a runestone as all of its cards and popups do: its perk's sign on the stone of its type on the card of its
/// tier.
void ShowRunePicture(const CurrentRuneInfo& rune, Image& card, Image& stone, Image& sign);

} // namespace qw
