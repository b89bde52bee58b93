#pragma once

#include "platform/scene/component.h"

namespace qw {

class ClosetManager;
class SpriteRenderer;

/// An archer's bow arm. Its clips call it to switch between the two poses of whichever bow the player has equipped.
class HoldHand : public Component {
    QW_COMPONENT(HoldHand, Component)

    Handle<SpriteRenderer> bowSpriteRenderer;
    Handle<ClosetManager> closetManager;

    /// 0 shows the bow's main sprite, anything else its second.
    void ChangeSprite(int mainSprite);

    void OnCreate() override;
};

} // namespace qw
