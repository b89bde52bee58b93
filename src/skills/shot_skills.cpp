/*
 * Turns a triggered skill into shots. Skills that fire a series are routines that spawn, wait and
 * go on; the others make one object and return. Pooled shots are tested for null, whereas the
 * laser, nuke and black hole are instantiated under a common parent. Depending on the skill,
 * skillAmount sets a number, a duration, a size or a share of the damage.
 */
#include "battle/game_manager.h"
#include "battle/object_pooler.h"
#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "platform/base/numbers.h"
#include "platform/physics/point_effector.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/random.h"
#include "skills/objects/blackhole.h"
#include "skills/objects/fireball.h"
#include "skills/objects/knockback_rocket.h"
#include "skills/objects/laser_controller.h"
#include "skills/objects/missile_arrow.h"
#include "skills/objects/nuclear.h"
#include "skills/objects/parabola_arrow.h"
#include "skills/objects/piranha.h"
#include "skills/skill_manager.h"
#include "tables/arrow_info_manager.h"

namespace qw {
namespace {

constexpr float kArrowsPerVolley = 10;
constexpr float kRainInterval = 0.033f;
constexpr float kRainVolume = 0.3f;
constexpr float kMissilesPerPair = 2;
constexpr float kMissileInterval = 0.5f;
constexpr float kShoalLeft = -11.5f, kShoalRight = -10.5f;
constexpr float kShoalInterval = 7;
constexpr float kFireballInterval = 0.5f;

} // namespace

// Spawns one arrow and fills it in. The position is the archer's slot, which gives the rates,
// while dataIndex is the arrow equipped in that slot, which gives the sprite and the element. The
// damage comes from the skill.
template <class SkillArrow>
void SkillManager::ShootSkillArrow(std::string_view tag, const SceneObject& shootPos, int position, Vec2 target,
                                   float damage)
{
    // Without an arrow only this shot is lost; the calling routine goes on with the rest.
    auto* arrow = effectObjectPooler->Spawn<SkillArrow>(tag, shootPos.Position());
    if (!arrow)
        return;
    const PlayerArrowInfo& archer = gameManager->playerArrowInfo[position];
    arrow->dataIndex = DataManager::Instance().currentArrowEquippedPosition[position];
    arrow->playerArrowInfoIndex = position;
    const ArrowInfo& kind = ArrowInfoManager::instance->InfoOfOwned(arrow->dataIndex);
    arrow->spriteRenderer->sprite = kind.sprite;
    arrow->elementalAttribute = kind.arrowElementalAttribute;
    arrow->moveTargetPos = target;
    arrow->damage = damage;
    arrow->attackRate = archer.attackRate;
    arrow->criticalRate = archer.criticalRate;
    arrow->criticalDamage = archer.criticalDamage;
}

Routine SkillManager::Skill0_ArrowRain(int skillButtonIndex, float skillAmount, float damage)
{
    // Copied, because the member may change while the routine waits, and the whole volley is to
    // fall on one spot.
    const Vec2 target = currentTargetPos;
    // A skillAmount of 2.5 gives 25 arrows, spread over about 0.8 seconds.
    for (int left = ToInt(kArrowsPerVolley * skillAmount); left > 0; --left) {
        SoundManager::Instance().ShootArrowSound(kRainVolume);
        ShootSkillArrow<ParabolaArrow>("s0", *skill0ShootPos, skillButtonIndex, target, damage);
        co_await Seconds{kRainInterval};
    }
}

Routine SkillManager::Skill5_ArrowMissile(int skillButtonIndex, float skillAmount, float damage)
{
    const Vec2 target = currentTargetPos;
    // A skillAmount of 3 gives 6 missiles, the last one 2.5 seconds after the first.
    for (int left = ToInt(kMissilesPerPair * skillAmount); left > 0; --left) {
        SoundManager::Instance().ShootMissileSound();
        ShootSkillArrow<MissileArrow>("s5", *skill5ShootPos, skillButtonIndex, target, damage);
        co_await Seconds{kMissileInterval};
    }
}

Routine SkillManager::Skill3_SpawnPiranha(float skillAmount, float damage)
{
    // Checked once for each shoal, so the end of a battle is noticed only when the wait is over.
    while (GameManager::battleState) {
        for (int left = ToInt(skillAmount); left > 0; --left) {
            // Each fish gets a place of its own, in a strip one unit wide and as high as the
            // field.
            const float x = Random::Range(kShoalLeft, kShoalRight);
            const float y = Random::Range(GameManager::minY, GameManager::maxY);
            if (auto* piranha = effectObjectPooler->Spawn<Piranha>("s3", {x, y}))
                piranha->damage = damage;
        }
        SoundManager::Instance().SpawnPiranhaSound();
        co_await Seconds{kShoalInterval};
    }
}

Routine SkillManager::Skill11_SpawnFireball(int skillID, float skillAmount, float damage)
{
    for (int left = ToInt(skillAmount); left > 0; --left) {
        SoundManager::Instance().SkillFireballSound();
        // Read anew for each ball, unlike the target of the rain, so later balls follow the
        // indicator if it has moved.
        const SceneObject& aim = indicators[skillID]->Object();
        if (auto* fireball = effectObjectPooler->Spawn<Fireball>("s11", aim.Position(), aim.Rotation()))
            fireball->damage = damage;
        co_await Seconds{kFireballInterval};
    }
}

// There is one rocket whatever the amount, which raises the damage instead: 0 leaves it as it is,
// and 2 triples it.
void SkillManager::LaunchRocket(float skillAmount, float damage)
{
    SoundManager::Instance().SkillRocketSound();
    if (auto* rocket = effectObjectPooler->Spawn<KnockbackRocket>("s8", currentTargetPos))
        rocket->damage = (skillAmount + 1) * damage;
}

void SkillManager::FireLaser(float skillAmount, float damage)
{
    SoundManager::Instance().SkillLaserSound();
    const SceneObject& aim = indicators[SkillId::Laser]->Object();
    auto& laser = skill9_Laser.Instantiate(aim.Position(), aim.Rotation(), GameManager::instantiatedObjectsParent)
                      .Require<LaserController>();
    // The incoming damage counts as an amount per second: 100 with an interval of 0.25 sets 25.
    laser.damage = damage * laser.laserAttackIntervalTime;
    laser.laserDuration = skillAmount;
}

void SkillManager::DropNuke(float skillAmount, float damage)
{
    SoundManager::Instance().SkillNuclearSound();
    auto& nuke = skill12_nuke.Instantiate(GameManager::instantiatedObjectsParent).Require<Nuclear>();
    nuke.targetVector = currentTargetPos;
    nuke.damage = (skillAmount + 1) * damage;
}

void SkillManager::OpenBlackhole(float skillAmount, float damage)
{
    SoundManager::Instance().SkillBlackholeSound();
    SceneObject& object = skill13_blackhole.Instantiate(indicators[SkillId::BlackHole]->Position(), 0,
                                                        GameManager::instantiatedObjectsParent);
    // An amount of 0 keeps the size, pull and speed of the prefab; 1 doubles the size and the
    // pull, and halves the speed.
    const float growth = skillAmount + 1;
    object.SetLocalScale(growth);
    object.Require<PointEffector>().forceMagnitude *= growth;
    auto& hole = object.Require<Blackhole>();
    hole.moveSpeed *= 1 / growth;
    // Scaled by the interval as for the laser, and not by growth: a larger hole does not hurt more
    // at each tick.
    hole.damage = damage * hole.blackholeAttackIntervalTime;
}

} // namespace qw
