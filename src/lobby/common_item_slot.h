#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace qw {

class Image;
class PointerTrigger;
class Text;

/// An item and its amount, in any list of rewards. What a press on it does is up to whoever fills it.
class CommonItemSlot : public Component {
    QW_COMPONENT(CommonItemSlot, Component)

    Handle<Image> itemImage;
    Handle<Text> countText;
    Handle<PointerTrigger> buttonTrigger;

    void Show(Sprite icon, float amount);

    Event& entry_PointerDown();
    Event& entry_PointerUp();
    /// Comes before the slot is used for another item.
    void RemoveAllListenersTrigger();
};

} // namespace qw
