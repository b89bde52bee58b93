#pragma once

#include "platform/scene/component.h"

namespace qw {

class Image;

/// An arrow on the card of its tier, in any list of rewards.
class ArrowItemSlot : public Component {
    QW_COMPONENT(ArrowItemSlot, Component)

    Handle<Image> cardImage, arrowImage, arrowShadowImage;

    void Show(int arrowID);
};

} // namespace qw
