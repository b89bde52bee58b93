#pragma once

#include "enemies/projectiles/lasting_projectile.h"

namespace qw {

/// A jet of fire or steam, as long as its collider, that burns for the time its shooter gives it.
class FlameProjectile : public LastingProjectile {
    QW_COMPONENT(FlameProjectile, LastingProjectile)

    float lifeTime = 2;
    float currentLifeTime = 0;

    void OnObjectSpawn() override;

private:
    Routine DelayStart();
};

} // namespace qw
