#pragma once

#include "battle/pooled_object.h"
#include "platform/scene/component.h"

namespace qw {

class Animator;

/// The Hungry Hedge's vine, which swings across its front now and then. Its leaf is a `FreshwallArmBody`.
class FreshwallArm : public Component, public IPooledObject {
    QW_COMPONENT(FreshwallArm, Component)

    Handle<Animator> armAnimator;
    /// The mean time between two swings.
    float armActivateTime = 0;

    void Validate() const override;
    void OnObjectSpawn() override;

private:
    Routine ArmActivate();
    Seconds DrawPause() const;
    void SetSwinging(bool swinging);
};

} // namespace qw
