#pragma once

#include "platform/scene/component.h"
#include "skills/enemy_zone.h"

namespace qw {

/// A beam along its own x axis that sears every enemy on it for a while. Bolts of lightning run along it.
class LaserController : public Component {
    QW_COMPONENT(LaserController, Component)

    /// Of one tick.
    float damage = 0;
    float laserAttackIntervalTime = 0;
    float nextAttackDelay = 0;
    /// The time at its full width.
    float laserDuration = 0;
    float initLaserYSize = 1;
    EnemyZone enemies;

    std::vector<Handle<SceneObject>> lightning;
    float lightningMoveSpeed = 15;
    /// The mean pause between two bolts, the present one, and how much of it has passed.
    float lightningRestTime = 0.5f, currentRestTime = 0, timer = 0;

    void CreateLightning();
    void FinishLaser();
    void DestroyLaser() { Object().Destroy(); }

    void Validate() const override;
    void OnStart() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void RunLightning();
};

} // namespace qw
