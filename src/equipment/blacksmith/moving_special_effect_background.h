#pragma once

#include "platform/scene/component.h"

namespace qw {

/// A pattern that drifts behind a showpiece, and jumps back when it has gone far enough to the right.
class MovingSpecialEffectBackground : public Component {
    QW_COMPONENT(MovingSpecialEffectBackground, Component)

    /// Units a second.
    Vec2 dir{1.45f, 2.55f};
    float speed = 1;
    /// Places in its parent.
    Vec2 destVector{1850, 3350}, initVector{-1050, -1750};

    void Update() override;
};

} // namespace qw
