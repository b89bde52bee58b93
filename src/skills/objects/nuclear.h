#pragma once

#include "platform/scene/component.h"

namespace qw {

/// A huge bomb that falls on its shadow, hurts everything near, and leaves the ground poisoned.
class Nuclear : public Component {
    QW_COMPONENT(Nuclear, Component)

    Handle<SceneObject> nuclearBody, shadow;
    float initNukeYPos = 7;
    /// Its mean speed.
    float dropSpeed = 10;
    /// The scale of bomb and shadow.
    Vec2 size{1.0f};
    float nuclearDamageRange = 3;
    std::string radiationFloorName = "rf";

    float damage = 50;
    Vec2 targetVector{0.0f};

    void MoveToTarget();
    void Explosion();

    void Validate() const override;
    void OnStart() override;
};

} // namespace qw
