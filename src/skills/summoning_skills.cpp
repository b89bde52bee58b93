/*
 * Brings units onto the field for the summoning skills. Broodlings and skeletons come one after
 * another from routines, while the ice wall and the tentacle are single objects that slide into
 * place. All are taken from the effect pool, which may have nothing to give, so each result is
 * tested before use. Their stats derive from the skill's damage and, for hit points, from the
 * castle's maximum too, and are written right after the hand-out.
 */
#include "battle/game_manager.h"
#include "battle/object_pooler.h"
#include "core/sound_manager.h"
#include "platform/animation/tween.h"
#include "platform/base/numbers.h"
#include "skills/objects/icewall.h"
#include "skills/skill_manager.h"
#include "skills/summons/summon.h"
#include "skills/summons/tentacle.h"

namespace qw {
namespace {

// Broodlings and skeletons get this in place of their own lifetime. As the drain takes a sixtieth
// of the hit points every half second, an unarmored one lasts about 30 seconds.
constexpr float kSummonLifeTime = 60;
constexpr float kBroodlingInterval = 0.5f;
/// The ground stirs this long before a skeleton comes out of it.
constexpr float kGraveLeadTime = 0.1f;
// Counted from the moment the skeleton is out, so the effect shows for 2.1 seconds in all.
constexpr float kGraveEffectTime = 2;
constexpr float kIcewallDropHeight = 8;
constexpr float kTentacleTravelTime = 0.5f;

} // namespace

// `Summon::SetAbility` works out the final stats from these, so they must be in place before it
// runs.
void SkillManager::SetSummonStats(Summon& summon, float basicDamage, float basicHP)
{
    summon.basicDamage = basicDamage;
    summon.basicHP = basicHP;
    summon.lifeTime = kSummonLifeTime;
}

void SkillManager::SpawnSummon(std::string_view tag, Vec2 position, float basicDamage, float basicHP)
{
    if (auto* summon = effectObjectPooler->Spawn<Summon>(tag, position))
        SetSummonStats(*summon, basicDamage, basicHP);
}

void SkillManager::CallBroodlings(float skillAmount, float damage, float damageBonus, float hpBonus)
{
    SoundManager::Instance().ClickSound();
    const Handle<SceneObject> marker =
        &skill2_stickGB.Instantiate(currentTargetPos, 0, GameManager::instantiatedObjectsParent);
    // The marker stays as long as the hatching takes: 4 broodlings at 0.5 seconds make 2 seconds.
    // It may be gone by then for another reason, hence the test.
    After(kBroodlingInterval * skillAmount, [marker] {
        if (marker)
            marker->Destroy();
    });
    StartRoutine(Skill2_SpawnBroodling(skillAmount, damage, kBroodlingInterval, damageBonus, hpBonus));
}

Routine SkillManager::Skill2_SpawnBroodling(float skillAmount, float damage, float spawnDelay,
                                            float optionSummonDamageBonus, float optionSummonHPBonus)
{
    // Copied because the next aim can move `currentTargetPos` while this routine waits.
    const Vec2 target = currentTargetPos;
    const float basicDamage = ReturnBroodlingDamage(damage) * (1 + optionSummonDamageBonus);
    // With a castle of 1000 and damage 100 this is 1 + 50 = 51 before the bonus.
    const float basicHP = ReturnBroodlingHP(gameManager->finalMaxCastleHP, damage) * (1 + optionSummonHPBonus);
    for (int left = ToInt(skillAmount); left > 0; --left) {
        SpawnSummon("s2", SpotAround(target), basicDamage, basicHP);
        // A twin is extra and does not use up the count, so an amount of 3 brings 3 to 6
        // broodlings. It draws a spot of its own.
        if (gameManager->RollTwinSummon())
            SpawnSummon("s2", SpotAround(target), basicDamage, basicHP);
        SoundManager::Instance().SpawnSummonSound();
        co_await Seconds{spawnDelay};
    }
}

Routine SkillManager::Skill15_SpawnSkeleton(float skillAmount, float damage, float spawnDelay,
                                            float optionSummonDamageBonus, float optionSummonHPBonus)
{
    const Vec2 target = currentTargetPos;
    const float basicDamage = ReturnSkeletonDamage(damage) * (1 + optionSummonDamageBonus);
    const float basicHP = ReturnSkeletonHP(gameManager->finalMaxCastleHP, damage) * (1 + optionSummonHPBonus);
    // Captures by value, as the copies are called after waits.
    const auto setUp = [basicDamage, basicHP](Summon& skeleton) { SetSummonStats(skeleton, basicDamage, basicHP); };
    for (int left = ToInt(skillAmount); left > 0; --left)
        co_await RaiseSkeletons([target] { return target; }, setUp, spawnDelay);
}

// Both functions are taken by value, so that the routine does not depend on the caller's
// temporaries once it has been suspended.
Routine SkillManager::RaiseSkeletons(std::function<Vec2()> spot, std::function<void(Summon&)> setUp, float interval)
{
    co_await RaiseSkeleton(spot(), setUp);
    // Each twin goes through the lead time again, which makes that round 0.1 seconds longer.
    if (gameManager->RollTwinSummon())
        co_await RaiseSkeleton(spot(), setUp);
    SoundManager::Instance().SpawnSummonSound();
    // The first skeleton has already used up the lead time: of 0.75 seconds, 0.65 are left.
    co_await Seconds{interval - kGraveLeadTime};
}

Routine SkillManager::RaiseSkeleton(Vec2 position, std::function<void(Summon&)> setUp)
{
    effectObjectPooler->ShowEffect("s15_s", position, kGraveLeadTime + kGraveEffectTime);
    co_await Seconds{kGraveLeadTime};
    if (auto* skeleton = effectObjectPooler->Spawn<Summon>("s15", position))
        setUp(*skeleton);
}

void SkillManager::DropIcewall(float skillAmount, float damage, float hpBonus)
{
    SoundManager::Instance().SkillSpawnIceSound();
    // Starts above the target's column, whatever the height of the target.
    auto* wall = effectObjectPooler->Spawn<Icewall>("s10", {currentTargetPos.x, kIcewallDropHeight});
    if (!wall)
        return;
    Tween::Move(wall->Object(), currentTargetPos, wall->spawnDelay);
    // Here the amount is a bonus on top of the whole. Castle 1000, damage 100 and amount 0.2 give
    // 1.2 * 353 = 423.6 before `hpBonus`.
    wall->basicHP = (skillAmount + 1) * ReturnIcewallHP(gameManager->finalMaxCastleHP, damage) * (1 + hpBonus);
    wall->KnockbackEnemies();
}

void SkillManager::PlantTentacle(float skillAmount, float damage, float damageBonus, float hpBonus)
{
    SoundManager::Instance().SkillSpawnTentacleSound();
    auto* maw = effectObjectPooler->Spawn<Tentacle>("s14", skill14SpawnPos->Position());
    if (!maw)
        return;
    // The object comes to rest half a body height below the target: a body 3 high aimed at y 1
    // goes to y -0.5.
    const float height = maw->bodySpriteRenderes.First().Bounds().Size().y;
    Tween::Move(maw->Object(), currentTargetPos - Vec2{0, height / 2}, kTentacleTravelTime);
    maw->basicDamage = damage * (1 + damageBonus);
    maw->tentacleCount = ToInt(skillAmount);
    // Uses the plain `damage`, so the summon damage bonus does not raise the hit points. The
    // lifetime is left as the tentacle has it.
    maw->basicHP = ReturnTentacleHP(gameManager->finalMaxCastleHP, damage) * (1 + hpBonus);
    maw->KnockbackEnemies();
}

} // namespace qw
