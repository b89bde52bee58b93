#pragma once

#include "platform/scene/component.h"

namespace qw {

/// The overlay that falls over a lost battle. Its clip ends by asking for the result panel.
class GameoverPanel : public Component {
    QW_COMPONENT(GameoverPanel, Component)

    void CallGameEnd();
};

} // namespace qw
