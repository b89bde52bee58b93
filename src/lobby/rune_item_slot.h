#pragma once

#include "platform/scene/component.h"

namespace qw {

class Image;

/// A runestone with its perk's sign, on the card of its tier, in any list of rewards.
class RuneItemSlot : public Component {
    QW_COMPONENT(RuneItemSlot, Component)

    Handle<Image> cardImage, runeTypeImage, runePerkImage;

    void Show(int runeType, int runePerkID, int runeTier);
};

} // namespace qw
