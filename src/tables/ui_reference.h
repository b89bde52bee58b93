#pragma once

#include "core/enumerations.h"
#include "core/record_indexes.h"
#include "platform/base/enum.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace qw {

/// The buttons, cards, icons and colours that the lobby's screens share, so that a tier, an element, a price or a state
/// looks the same on all of them.
class UIReference : public Component {
    QW_COMPONENT(UIReference, Component)

    // Indexes of the arrays that show a state.
    enum Comparison : int { AboutEqual, Weaker, Stronger };
    enum Socket : int { SocketOpen, SocketClosed };
    enum Lock : int { Unlocked, Locked };
    enum Checkbox : int { Checked, Unchecked };

    using ByTier = std::array<Sprite, kTierCount>;
    using ByPerkType = std::array<Sprite, kPerkTypeCount>;
    using ByElement = std::array<Sprite, Index(ElementalAttribute::Void) + 1>;

    static inline Handle<UIReference> instance;

    Sprite Btn_Basic;
    Sprite Btn_Equip;
    Sprite Btn_Basic_Disabled;
    /// The selected tab of any row of tabs; also a switch that is on, and a purchase button.
    Sprite Btn_BlackSmithTab;
    Sprite Btn_BlackSmithTab_Disabled;
    Sprite Btn_Upgrade_Disabled;
    Sprite Btn_Upgrade_Gold;
    Sprite Btn_Upgrade_Crystal;
    Sprite Btn_Upgrade_Ruby;
    ByTier Arrow_Card;
    ByElement Arrow_Elemental;
    std::array<Color, kTierCount> tierColor;
    ByPerkType perk_icon_background;
    std::array<Color, kPerkTypeCount> perk_color;
    std::array<Sprite, 3> arrowPowerCompareIndicator;
    ByTier item_Card;
    ByPerkType runestoneMain;
    std::array<Sprite, 2> runeEquipable;
    std::array<Sprite, 2> lockButtonSprite;
    ByPerkType perkBookSprite;
    /// Of a price that can be paid, and of one that cannot.
    Color availableColor;
    Color unavailableColor;
    ByElement skillMaterialSprite;
    std::array<Sprite, Index(ResourceType::Diamond) + 1> resourceSprite;
    std::array<Sprite, 2> checkbox;

    Color PriceColor(bool payable) const { return payable ? availableColor : unavailableColor; }

    void OnCreate() override { BecomeInstance(instance, *this); }
};

} // namespace qw
