/*
 * Opens a beam, holds it, closes it and destroys it. Each stage starts the next when it ends:
 * OnStart, CreateLightning, FinishLaser, DestroyLaser. Beside that chain, Update moves the bolts
 * and hurts the enemies that the trigger has listed, and it does not wait for the beam to be fully
 * open.
 */
#include "skills/objects/laser_controller.h"

#include "core/sound_manager.h"
#include "enemies/enemy_controller.h"
#include "platform/animation/tween.h"
#include "platform/content/describe.h"
#include "platform/scene/random.h"

namespace qw {
namespace {

constexpr float kOpeningTime = 0.1f;
constexpr float kBeamLength = 25;

} // namespace

QW_DESCRIBE(LaserController)
{
    QW_FIELDS(laserAttackIntervalTime, lightning, lightningMoveSpeed, lightningRestTime);
    QW_STATE(damage, laserDuration);
    QW_OPERATIONS(FinishLaser);
}

void LaserController::Validate() const
{
    Expect(laserAttackIntervalTime > 0, "a tick interval above 0");
}

void LaserController::OnStart()
{
    // Must be read before the scale is flattened below, as it is the height to which the beam
    // opens.
    initLaserYSize = Object().LocalScale().y;
    currentRestTime = lightningRestTime * Random::Range(0.5f, 1.5f);
    Object().SetLocalScale(Vec2{1, 0});
    Tween::Scale(Object(), Vec2{1, initLaserYSize}, kOpeningTime).OnComplete([this] { CreateLightning(); });
}

void LaserController::CreateLightning()
{
    // Booked only once the beam is open, so a laserDuration of 3 makes a whole life of about 3.2
    // seconds with opening and closing.
    Invoke("FinishLaser", laserDuration);
}

void LaserController::FinishLaser()
{
    for (SceneObject* bolt : lightning)
        bolt->SetActive(false);
    Tween::Scale(Object(), Vec2{1, 0}, kOpeningTime).OnComplete([this] { DestroyLaser(); });
}

void LaserController::Update()
{
    RunLightning();
    if (!TickIsDue(nextAttackDelay, laserAttackIntervalTime))
        return;
    enemies.ForEach([this](EnemyController& enemy) {
        enemy.TakeDamage(damage, false);
        SoundManager::Instance().AttackSound(AttackSoundVar::Tick);
    });
}

void LaserController::RunLightning()
{
    // Runs on while bolts are in flight, so the pause is measured from one launch to the next and
    // several bolts can be under way together.
    timer += Time::Delta();
    for (SceneObject* bolt : lightning) {
        if (bolt->IsActiveSelf()) {
            const float x = bolt->LocalPosition().x + lightningMoveSpeed * Time::Delta();
            // A bolt past the end is put back to 0 and switched off in the same frame, so its next
            // launch starts at the root of the beam.
            bolt->SetLocalPosition({x > kBeamLength ? 0 : x, 0});
            bolt->SetActive(x <= kBeamLength);
        } else if (timer > currentRestTime) {
            bolt->SetActive(true);
            // Reset inside the loop, so the bolts that follow find no time passed and one frame
            // launches one bolt at most.
            timer = 0;
            // A lightningRestTime of 0.5 gives pauses from 0.325 to 0.675 seconds.
            currentRestTime = lightningRestTime * Random::Range(0.65f, 1.35f);
        }
    }
}

void LaserController::OnTriggerEnter(Collider& other)
{
    if (EnemyController* enemy = EnemyOf(other))
        enemies.Add(*enemy);
}

void LaserController::OnTriggerExit(Collider& other)
{
    if (const EnemyController* enemy = EnemyOf(other))
        enemies.Remove(*enemy);
}

} // namespace qw
