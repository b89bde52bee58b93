#pragma once

#include "platform/scene/component.h"

namespace qw {

class GameManager;

/// The touch surface that covers the battlefield. A finger on it moves the main archer's aim mark.
class TouchPanel : public Component {
    QW_COMPONENT(TouchPanel, Component)

    Handle<GameManager> gameManager;

    void OnTouchDrag(Vec2 pos);
};

} // namespace qw
