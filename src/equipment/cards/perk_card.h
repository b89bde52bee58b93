#pragma once

#include "equipment/cards/card.h"

namespace qw {

struct HeldPerk;

/// One perk of an arrow, with its name and level. It keeps no data: the click that its screen binds knows which it is.
class PerkCard : public Card {
    QW_COMPONENT(PerkCard, Card)

    static constexpr std::string_view perkIconbackImageName = "perkIconbackImage";
    static constexpr std::string_view perkIconImageName = "perkIconImage";
    static constexpr std::string_view perkName = "perkName";
    static constexpr std::string_view perkLevel = "perkLevel";
    static constexpr std::string_view selectedIndicatorName = "selectedIndicator";

    Handle<Image> PerkIconbackImage, perkIconImage;
    Handle<Text> perkNameText, perkLevelText;
    Handle<Image> selectedIndicatorImage;

    void ConnectReferences() override;
    void Show(const HeldPerk& perk);
};

} // namespace qw
