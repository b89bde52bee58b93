/*
 * Flies a missile straight to a scattered mark and blows it up there, or on an enemy close to it.
 * Both ends go through DisableItself, which is the explosion: sound, effect and damage come first,
 * and then the base ends the arrow's use. The collider is off for most of the way, which is what
 * lets the missile pass over enemies.
 */
#include "skills/objects/missile_arrow.h"

#include "battle/game_manager.h"
#include "battle/object_pooler.h"
#include "battle/scene_names.h"
#include "core/sound_manager.h"
#include "platform/content/describe.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "skills/area_damage.h"
#include "skills/skill_manager.h"

namespace qw {
namespace {

/// The share of the indicator over which missiles scatter.
constexpr float kScatter = 0.4f;
/// Its head is well ahead of its origin, so the origin stops short of the target.
constexpr Vec2 kStandOff{-1, 1};
constexpr float kArmingDistanceSquared = 1;
// A squared distance, so the missile has arrived within about 0.32 of its mark.
constexpr float kArrivalDistanceSquared = 0.1f;
constexpr float kEffectTime = 3;

} // namespace

QW_DESCRIBE(MissileArrow)
{
    QW_FIELDS(spriteRenderer, explosionRange);
    QW_STATE(moveTargetPos);
}

void MissileArrow::Validate() const
{
    // The path runs through the middle of the arrival circle, which is about 0.63 across. A longer
    // step could jump from one side to the other without landing inside, and the flight loop would
    // not end.
    Expect(initMoveSpeed * Time::kPhysicsStep < 2 * std::sqrt(kArrivalDistanceSquared),
           "a speed at which a missile cannot step over its mark");
}

Routine MissileArrow::MoveArrow()
{
    col->SetEnabled(false);
    // Leaves time for moveTargetPos to be written after the hand-out, before the mark is worked
    // out from it.
    co_await NextFrame{};
    const Vec2 extents = gameManager->skillManager->IndicatorExtents(SkillId::Missiles);
    const Vec2 mark = moveTargetPos + kScatter * SkillManager::Scatter(extents) + kStandOff;
    // Set once, as the mark does not move; from here on, going right means going to the mark.
    Object().SetRotation(AngleOf(mark - Position()));
    for (;;) {
        Object().Translate(Object().Right() * (currentMoveSpeed * Time::kPhysicsStep));
        const Vec2 way = mark - Position();
        const float distanceSquared = glm::dot(way, way);
        if (distanceSquared <= kArrivalDistanceSquared)
            break;
        col->SetEnabled(distanceSquared <= kArmingDistanceSquared);
        co_await NextPhysicsStep{};
    }
    DisableItself();
}

void MissileArrow::OnTriggerEnter(Collider& other)
{
    // The enemy touched gets no hit of its own here. The blast hurts it along with the others in
    // range.
    if (!alreadyHit && other.HasTag(Tags::kEnemy))
        DisableItself();
}

void MissileArrow::DisableItself()
{
    SoundManager::Instance().AttackSound(AttackSoundVar::SmallExplo);
    // Taken while the arrow is still in use, before the base call below ends that.
    const Vec2 center = col->Bounds().Center();
    gameManager->effectObjectPooler->ShowEffect("smallexplo", center, kEffectTime, explosionRange);
    HurtEnemiesAround(center, explosionRange, damage, true);
    Base::DisableItself();
}

} // namespace qw
