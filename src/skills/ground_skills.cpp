/*
 * Runs four skills as routines that spread their spawns or hits over time. The aimed ones copy
 * currentTargetPos before their first wait, so a later change of aim does not move a cast under
 * way. skillAmount means something else in each: a count of mines, the seconds of the blade, a
 * damage factor for the spikes, the life time of the drills. Where the pooler hands out nothing,
 * that one spawn is skipped and the routine goes on.
 */
#include "battle/game_manager.h"
#include "battle/object_pooler.h"
#include "core/sound_manager.h"
#include "platform/base/numbers.h"
#include "skills/area_damage.h"
#include "skills/objects/drill_drone.h"
#include "skills/objects/penetrate.h"
#include "skills/objects/spore_mine.h"
#include "skills/skill_manager.h"

namespace qw {
namespace {

constexpr float kMineInterval = 0.1f;

constexpr float kBladeRadius = 1.4f;
constexpr float kBladeInterval = 0.25f;

constexpr int kSpikesPerRow = 19;
constexpr float kFirstSpikeX = -6.35f, kSpikeSpacing = 0.9f;
constexpr float kSpikeInterval = 0.1f, kRowInterval = 5;

constexpr int kDrillCount = 10;
constexpr float kDrillInterval = 0.2f;
constexpr float kDrillOrderPerHeight = -10000;

} // namespace

Vec2 SkillManager::SpotAround(Vec2 target)
{
    // The axes are swapped on return: the second scattered value moves the spot sideways, the
    // first up or down.
    const Vec2 offset = Scatter(Vec2{circleIndicatorLength});
    return target + Vec2{offset.y, offset.x};
}

Routine SkillManager::Skill1_SpawnSporeMine(float skillAmount, float damage)
{
    const Vec2 target = currentTargetPos;
    for (int left = ToInt(skillAmount); left > 0; --left) {
        SoundManager::Instance().SporeMineSound();
        if (auto* mine = effectObjectPooler->Spawn<SporeMine>("s1", SpotAround(target)))
            mine->damage = damage;
        co_await Seconds{kMineInterval};
    }
}

Routine SkillManager::Skill4_SpawnBlade(float skillAmount, float damage)
{
    SoundManager::Instance().SkillBladeSound(skillAmount);
    const Vec2 center = currentTargetPos;
    effectObjectPooler->ShowEffect("s4", center, skillAmount);
    // The first hit falls at once. A skillAmount of 1 gives rounds at 1, 0.75, 0.5 and 0.25 left,
    // so four in all.
    for (float left = skillAmount; left > 0; left -= kBladeInterval) {
        if (HurtEnemiesAround(center, kBladeRadius, damage, true))
            SoundManager::Instance().AttackSound(AttackSoundVar::Tick);
        co_await Seconds{kBladeInterval};
    }
}

Routine SkillManager::Skill6_Penetrate(float skillAmount, float damage, float currentTargetPosY)
{
    // Looked at only between rows, so a row that has begun is finished even if the battle ends
    // meanwhile. A row takes 19 * 0.1 = 1.9 seconds, then 5 seconds pass before the next.
    while (GameManager::battleState) {
        for (int i = 0; i < kSpikesPerRow; ++i) {
            SoundManager::Instance().SkillPenetrateSound();
            const Vec2 position{kFirstSpikeX + kSpikeSpacing * i, currentTargetPosY};
            // The factor attackIntervalTime turns damage per second into damage per tick: 10
            // damage, skillAmount 1 and a 0.2 second interval give 4 a tick.
            if (auto* spike = effectObjectPooler->Spawn<Penetrate>("s6", position))
                spike->damage = damage * (skillAmount + 1) * spike->attackIntervalTime;
            co_await Seconds{kSpikeInterval};
        }
        co_await Seconds{kRowInterval};
    }
}

Routine SkillManager::Skill7_DrillDrone(float skillAmount, float damage)
{
    const Vec2 target = currentTargetPos;
    for (int i = 0; i < kDrillCount; ++i) {
        SoundManager::Instance().SkillPenetrateSound();
        const Vec2 position = target + Scatter(IndicatorExtents(SkillId::Drills));
        if (auto* drill = effectObjectPooler->Spawn<DrillDrone>("s7", position)) {
            // The lower a drill stands, the higher its order: y = 1 gives -10000, y = -1 gives
            // 10000.
            drill->ChangeMaskLayer(ToInt(position.y * kDrillOrderPerHeight));
            drill->damage = damage * drill->attackIntervalTime;
            drill->lifeTime = skillAmount;
        }
        co_await Seconds{kDrillInterval};
    }
}

} // namespace qw
