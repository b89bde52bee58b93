#pragma once

#include "battle/pooled_object.h"
#include "platform/scene/component.h"

namespace qw {

class EnemyController;
class LineRenderer;

/// A spark that leaps from enemy to enemy, strikes each once, and leaves an arc along its way.
class LightningChain : public Component, public IPooledObject {
    QW_COMPONENT(LightningChain, Component)

    float damage = 0;
    /// The most strikes.
    int chainCount = 3;
    float detectRange = 3;
    /// A leap takes at most one over this, in seconds, however far it goes.
    float moveSpeed = 10;
    std::vector<Handle<EnemyController>> prevTargets;
    Handle<EnemyController> currentTarget;
    /// It lingers this long at the end.
    float stopDelay = 0.2f;
    Handle<LineRenderer> arc;

    /// Chooses an enemy within range that has not been struck yet, and tells whether there is one.
    bool FindNewEnemy();
    void ChainEnd();

    void Validate() const override;
    void OnObjectSpawn() override;

private:
    Routine MoveChain();
    Routine LeapToTarget();
};

} // namespace qw
