/*
 * Moves along a circle by adding to an angle each physics step, and hurts every enemy whose
 * collider it enters.
 */
#include "skills/perks/guardian_spirit.h"

#include "battle/scene_names.h"
#include "enemies/enemy_controller.h"
#include "platform/animation/tween.h"
#include "platform/content/describe.h"

namespace qw {
namespace {

constexpr float kSideAngle = 1.5f;

} // namespace

QW_DESCRIBE(GuardianSpirit)
{
    QW_FIELDS(rotateSpeed, radius, createTime);
    QW_STATE(centerPos, angle);
}

void GuardianSpirit::OnObjectSpawn()
{
    Base::OnObjectSpawn();
    // The count is read before it is raised, so counts of 0, 1 and 2 give -1.5, 1.5 and -1.5
    // radians.
    angle = startAngle++ % 2 == 1 ? kSideAngle : -kSideAngle;
    FixedUpdate();
    Object().SetLocalScale(0);
    Tween::Scale(Object(), 1.0f, createTime);
}

void GuardianSpirit::Haunt(Vec2 center)
{
    centerPos = center;
    Object().SetLocalPosition(centerPos + radius * Vec2{std::sin(angle), std::cos(angle)});
}

void GuardianSpirit::FixedUpdate()
{
    angle += rotateSpeed * Time::kPhysicsStep;
    Haunt(centerPos);
}

Routine GuardianSpirit::DisableItselfCor()
{
    co_await NextFrame{};
    // Waiting and shrinking together fill lifeTime: 3 seconds with a createTime of 0.25 means 2.75
    // of waiting and 0.25 of shrinking.
    co_await Seconds{lifeTime - createTime};
    Tween::Scale(Object(), 0.0f, createTime);
    co_await Seconds{createTime};
    DisableItself();
}

void GuardianSpirit::OnTriggerEnter(Collider& other)
{
    if (other.HasTag(Tags::kEnemy))
        other.Require<EnemyController>().TakeDamage(damage, true);
}

} // namespace qw
