/*
 * Plays a beam as one routine that swells it, holds it, thins it out and spends it. Head and body
 * always get the same thickness, and each change of it also works out the body's length anew.
 */
#include "enemies/projectiles/laser_projectile.h"

#include "battle/body_sprites.h"
#include "platform/content/describe.h"

namespace qw {
namespace {

// In full thicknesses a second.
constexpr float kSwellSpeed = 10;

} // namespace

QW_DESCRIBE(LaserProjectile)
{
    QW_FIELDS(durationTime, offset, laserHead, laserBody);
}

void LaserProjectile::OnCreate()
{
    Base::OnCreate();
    laserHeadSpriteRenderer = &laserHead->Require<SpriteRenderer>();
    laserBodySpriteRenderer = &laserBody->Require<SpriteRenderer>();
    // Measured before SetThickness first rescales the body.
    bodySpriteRendererSizeX = laserBodySpriteRenderer->Bounds().Size().x;
}

void LaserProjectile::OnObjectSpawn()
{
    Base::OnObjectSpawn();
    SetSortingLayer();
    // Keeps the beam flat during the frame that ShootLaser waits.
    SetThickness(0);
    StartRoutine(ShootLaser());
}

void LaserProjectile::SetSortingLayer()
{
    laserBodySpriteRenderer->order = SortingOrderAtHeight(Position().y);
    // One step higher, so that the head is drawn over the body.
    laserHeadSpriteRenderer->order = laserBodySpriteRenderer->order + 1;
}

Routine LaserProjectile::ShootLaser()
{
    co_await NextFrame{};
    currentDurationTime = durationTime;
    co_await ChangeThickness(0, 1);
    // Swelling and thinning take a tenth of a second each and count toward the duration: 2 seconds
    // leave 1.8 at full thickness.
    co_await Seconds{currentDurationTime - 2 / kSwellSpeed};
    co_await ChangeThickness(1, 0);
    Spend();
}

Routine LaserProjectile::ChangeThickness(float from, float to)
{
    for (float share = 0; share < 1;) {
        co_await NextPhysicsStep{};
        // The cap makes the last step land exactly on `to`, even if the steps do not add up to 1.
        share = std::min(share + kSwellSpeed * Time::kPhysicsStep, 1.0f);
        SetThickness(std::lerp(from, to, share));
    }
}

void LaserProjectile::SetThickness(float thickness)
{
    laserHead->SetLocalScale({1, thickness});
    laserBody->SetLocalScale({CalculateXScaleFromCastleToHead(), thickness});
}

} // namespace qw
