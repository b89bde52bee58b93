/*
 * Lobs an arrow onto a scattered spot: one tween carries it along the arc while another turns its
 * point downwards. It ends on the first enemy it touches, or else half a second after landing.
 */
#include "skills/objects/parabola_arrow.h"

#include "enemies/enemy_controller.h"
#include "platform/animation/tween.h"
#include "platform/content/describe.h"
#include "platform/scene/random.h"
#include "skills/enemy_zone.h"
#include "skills/skill_manager.h"

namespace qw {
namespace {

constexpr float kArcHeight = 3;
constexpr float kFlightTime = 1;
constexpr float kHarmlessTime = 0.75f;
constexpr float kTimeInGround = 0.5f;
constexpr float kLaunchAngle = 90;
constexpr float kSteepestLanding = -47.5f, kFlattestLanding = -42.5f;

} // namespace

QW_DESCRIBE(ParabolaArrow)
{
    QW_FIELDS(spriteRenderer);
    QW_STATE(moveTargetPos);
}

Routine ParabolaArrow::MoveArrow()
{
    col->SetEnabled(false);
    Object().SetRotation(kLaunchAngle);
    // Lets moveTargetPos be written after the hand-out, before the landing spot is derived from
    // it.
    co_await NextFrame{};
    const Vec2 landing = moveTargetPos + SkillManager::Scatter(Vec2{SkillManager::squareIndicatorLength});
    Tween::Jump(Object(), landing, kArcHeight, kFlightTime).With(Ease::Linear).OnComplete([this] {
        ArriveTargetPos();
    });
    // Turns from 90 degrees, straight up, to somewhere near -45 in the time of the flight; the
    // random part keeps the arrows from all sticking at one slant.
    Tween::Rotate(Object(), Random::Range(kSteepestLanding, kFlattestLanding), kFlightTime);
    // The flight takes 1 second, so the arrow can hit for its last quarter and then for the 0.5
    // seconds in the ground.
    co_await Seconds{kHarmlessTime};
    col->SetEnabled(true);
}

void ParabolaArrow::ArriveTargetPos()
{
    After(kTimeInGround, [this] { DisableItself(); });
}

void ParabolaArrow::OnTriggerEnter(Collider& other)
{
    if (EnemyController* enemy = EnemyOf(other); enemy && !alreadyHit) {
        enemy->TakeDamage(damage, true);
        DisableItself();
    }
}

} // namespace qw
