/*
 * Shows a skill's indicator and makes it follow the finger. ActivateSkillIndicator starts a
 * routine that calls PlaceIndicator once a frame, leaving the aim in `currentTargetPos`, until
 * DeactivateSkillIndicator clears `skillTriggered`. How much the finger counts depends on the
 * skill: not at all, by height, by direction or in full.
 */
#include "core/sound_manager.h"
#include "platform/base/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/random.h"
#include "platform/ui/pointer_router.h"
#include "skills/skill_manager.h"

namespace qw {
namespace {

/// Lanes and beams start here, behind the castle and out of sight.
constexpr float kLaunchX = -12;
constexpr float kLaneReach = 4;
constexpr float kSteepestAim = 70;
constexpr float kTentacleX = -6.5f, kTentacleLowest = -2.65f;

} // namespace

void SkillManager::ActivateSkillIndicator(int skillID)
{
    SoundManager::Instance().ClickSound();
    // Must come before StartRoutine, whose loop ends as soon as it finds this false.
    skillTriggered = true;
    indicators.at(skillID)->SetActive(true);
    cancelBox->SetActive(true);
    StartRoutine(MoveSkillIndicator(skillID));
}

void SkillManager::DeactivateSkillIndicator(int skillID)
{
    skillTriggered = false;
    indicators.at(skillID)->SetActive(false);
    cancelBox->SetActive(false);
}

Routine SkillManager::MoveSkillIndicator(int skillID)
{
    Log::Diagnostic("SkillID:" + std::to_string(skillID));
    while (skillTriggered) {
        PlaceIndicator(skillID, PointerRouter::Current().WorldPosition());
        co_await NextFrame{};
    }
}

void SkillManager::PlaceIndicator(int skillID, Vec2 finger)
{
    SceneObject& indicator = indicators.at(skillID)->Object();
    switch (skillID) {
    case SkillId::Piranhas: currentTargetPos = Vec2{0.0f}; break;
    case SkillId::Spikes:
    case SkillId::Rocket:
    // The lane follows only the finger's height: a y of 6 becomes 4.
    case SkillId::BlackHole: currentTargetPos = {kLaunchX, glm::clamp(finger.y, -kLaneReach, kLaneReach)}; break;
    case SkillId::Laser:
    case SkillId::Fireballs:
        currentTargetPos = {kLaunchX, 0};
        // A finger straight above the start asks for 90 degrees and gets 70.
        indicator.SetRotation(glm::clamp(AngleOf(finger - currentTargetPos), -kSteepestAim, kSteepestAim));
        break;
    case SkillId::Tentacle: currentTargetPos = {kTentacleX, glm::clamp(finger.y, kTentacleLowest, kLaneReach)}; break;
    default:
        // Half the indicator's size is kept from each edge so that all of it stays inside: with
        // `minX` at -6 and a half width of 2, x stops at -4.
        const Vec2 extents = IndicatorExtents(skillID);
        currentTargetPos = glm::clamp(finger, Vec2{minX, minY} + extents, Vec2{maxX, maxY} - extents);
    }
    indicator.SetPosition(currentTargetPos);
}

Vec2 SkillManager::IndicatorExtents(int skillID) const
{
    return indicators.at(skillID)->Bounds().Size() / 2.0f;
}

Vec2 SkillManager::Scatter(Vec2 extents)
{
    // Each axis is drawn on its own, so the points fill a rectangle, not a circle.
    const float x = Random::Range(-extents.x, extents.x);
    return {x, Random::Range(-extents.y, extents.y)};
}

} // namespace qw
