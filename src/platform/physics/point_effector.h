#pragma once

#include "platform/scene/component.h"

namespace qw {

/// Pushes or pulls the dynamic bodies that touch the collider on its object, equally hard at any distance.
class PointEffector : public Component {
    QW_COMPONENT(PointEffector, Component)

    /// Units a second squared, away from the collider's centre. Below 0 it pulls.
    float forceMagnitude = 0.0f;
    /// Slows the bodies inside, so that they gather instead of swinging through.
    float drag = 0.0f;

    void Validate() const override;
    void FixedUpdate() override;
};

} // namespace qw
