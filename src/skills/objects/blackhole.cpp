/*
 * Moves the hole along x each physics step, fades it in, and crushes on a tick what it has caught.
 * Enemies are caught and released by the trigger; passing maxX also lets go of those that stay
 * where they are put.
 */
#include "skills/objects/blackhole.h"

#include "battle/game_manager.h"
#include "enemies/enemy_controller.h"
#include "platform/content/describe.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace qw {
namespace {

constexpr float kHurry = 4;
constexpr float kEndX = 11;

} // namespace

QW_DESCRIBE(Blackhole)
{
    QW_FIELDS(blackholeAttackIntervalTime, moveSpeed, castleFrontXPos, wormholeSpriteRenderer, particles);
    QW_STATE(damage);
}

void Blackhole::Validate() const
{
    Expect(blackholeAttackIntervalTime > 0 && moveSpeed > 0, "a tick interval and a speed above 0");
}

void Blackhole::Tint(float strength)
{
    TintHole(*wormholeSpriteRenderer, particles, strength);
}

void Blackhole::FixedUpdate()
{
    // Read before the move, so all the checks of this step use the place where it began.
    const float x = Position().x;
    const bool overCastle = x < castleFrontXPos;
    // Both numbers are negative here, so the quotient grows towards 1: with castleFrontXPos at -6,
    // x = -12 gives 0.5 and x = -6 gives full strength.
    Tint(overCastle ? Clamp01(castleFrontXPos / x) : 1);
    Object().Translate({moveSpeed * Time::kPhysicsStep * (overCastle ? kHurry : 1), 0});

    // It carries off the field, out of the archers' reach, only those that come back by themselves.
    if (x > GameManager::maxX)
        enemies.ForEach([this](EnemyController& enemy) {
            if (enemy.StaysWherePut())
                enemies.Release(enemy);
        });
    if (TickIsDue(nextAttackDelay, blackholeAttackIntervalTime))
        enemies.Crush(damage);
    if (x > kEndX)
        Object().Destroy();
}

void Blackhole::OnTriggerEnter(Collider& other)
{
    // Without the test of maxX, one that was just let go there could be caught again and carried
    // off.
    if (EnemyController* enemy = EnemyOf(other);
        enemy && (!enemy->StaysWherePut() || Position().x <= GameManager::maxX))
        enemies.Catch(*enemy);
}

void Blackhole::OnTriggerExit(Collider& other)
{
    if (EnemyController* enemy = EnemyOf(other))
        enemies.Release(*enemy);
}

} // namespace qw
