#pragma once

#include "enemies/projectiles/laser_projectile.h"

namespace qw {

/// The part of a beam that touches things. It tells the beam.
class LaserBodyProjectile : public Component {
    QW_COMPONENT(LaserBodyProjectile, Component)

    Handle<LaserProjectile> laserProjectile;

    void OnCreate() override { laserProjectile = Object().GetInParents<LaserProjectile>(); }
    void OnTriggerEnter(Collider& other) override { laserProjectile->OnTriggerEnter(other); }
    void OnTriggerExit(Collider& other) override { laserProjectile->OnTriggerExit(other); }
};

} // namespace qw
