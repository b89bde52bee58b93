#pragma once

#include "enemies/projectiles/lasting_projectile.h"

namespace qw {

class SpriteRenderer;

/// A beam that reaches a little beyond its shooter's range. It swells, holds and thins away. Its body, which is
/// stretched to length, carries the collider and a `LaserBodyProjectile`.
class LaserProjectile : public LastingProjectile {
    QW_COMPONENT(LaserProjectile, LastingProjectile)

    float durationTime = 1;
    float currentDurationTime = 0;
    /// It is `laserRange`, which the shooter writes, plus `offset` long.
    float laserRange = 0;
    float offset = 1.5f;
    Handle<SceneObject> laserHead, laserBody;
    Handle<SpriteRenderer> laserHeadSpriteRenderer, laserBodySpriteRenderer;
    /// The body's length before it is stretched.
    float bodySpriteRendererSizeX = 1;

    void SetSortingLayer();
    float CalculateXScaleFromCastleToHead() const { return (laserRange + offset) / bodySpriteRendererSizeX; }

    void OnCreate() override;
    void OnObjectSpawn() override;

private:
    Routine ShootLaser();
    Routine ChangeThickness(float from, float to);
    void SetThickness(float thickness);
};

} // namespace qw
