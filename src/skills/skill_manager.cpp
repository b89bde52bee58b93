/*
 * Turns a skill ID and an archer's position into a running skill. The position leads to the
 * equipped arrow, which gives the level, and to the archer, who gives the damage; from these come
 * an amount and a damage, which go to the function of that skill. Skills that unfold over time run
 * as routines on this component, so stopping its routines cuts them short, while the others are
 * plain calls.
 */
#include "skills/skill_manager.h"

#include "battle/game_manager.h"
#include "battle/object_pooler.h"
#include "battle/scene_names.h"
#include "core/data_manager.h"
#include "facilities/closet_manager.h"
#include "platform/content/describe.h"
#include "platform/render/sprite_renderer.h"
#include "skills/skill_button_controller.h"
#include "tables/arrow_info_manager.h"

namespace qw {
namespace {

// Seconds from one skeleton to the next. The grave's lead time is taken off this, so it must not
// be shorter than that.
constexpr float kSkeletonInterval = 0.75f;

} // namespace

QW_DESCRIBE(SkillManager)
{
    QW_FIELDS(indicators, cancelBox, minX, maxX, minY, maxY, skill0ShootPos, skill5ShootPos, skill14SpawnPos,
              skill2_stickGB, skill9_Laser, skill12_nuke, skill13_blackhole);
    QW_STATE(skillTriggered, currentTargetPos);
    QW_OPERATIONS(ActivateSkill, StopSkillManagerAllCoroutines, ActivateSkillIndicator, DeactivateSkillIndicator,
                  ReturnBroodlingDamage, ReturnBroodlingHP, ReturnSkeletonDamage, ReturnSkeletonHP, ReturnIcewallHP,
                  ReturnTentacleHP);
}

// Both comparisons are strict, so an area without width or height is refused too.
void SkillManager::Validate() const
{
    Expect(minX < maxX && minY < maxY, "an area to aim in");
}

void SkillManager::OnCreate()
{
    gameManager = &FindComponent<GameManager>();
    effectObjectPooler = &FindComponent<ObjectPooler>(Poolers::kEffects);
}

// Cuts off skills that are still unfolding and ends any running aim. Summons already on the field
// carry on, since their routines are their own.
void SkillManager::StopSkillManagerAllCoroutines()
{
    StopAllRoutines();
    for (SkillButtonController* button : gameManager->skillButtonControllers)
        button->StopAiming();
}

void SkillManager::ActivateSkill(int skillID, int skillButtonIndex)
{
    // Has to come before the table lookup below, which uses the ID as an index.
    if (!GameManager::battleState || skillID < 0 || skillID >= SkillId::Count)
        return;
    const DataManager& data = DataManager::Instance();
    // Two steps: the position gives the equipped arrow, and that arrow's record gives the level.
    const int level =
        data.currentArrowInfo.at(data.currentArrowEquippedPosition.at(skillButtonIndex)).currentSkillLevel;
    const SkillInfo& skill = ArrowInfoManager::instance->skillInfo[skillID];
    const PlayerArrowInfo& archer = gameManager->playerArrowInfo[skillButtonIndex];

    // With a basic 10, 5 a level and level 2 this is 20, or 0.2 if the skill counts in percent.
    const float amount = (skill.basicAbilityAmount + skill.addAbilityAmount * level) * (skill.percentage ? 0.01f : 1);
    // The bonuses are fractions that multiply each other. Attack damage 100 at ratio 2 with
    // bonuses 0.1, 0 and 0.5 gives 200 * 1.1 * 1.5 = 330.
    const float damage = skill.damageRatio * archer.attackDamage * (1 + gameManager->special_skillDamageBonus) *
                         (1 + archer.skillAddDamage) * (1 + gameManager->closetManager->addSkillDamage);

    // The summon bonuses travel beside `damage` instead of inside it, because damage and hit
    // points of a unit are raised separately.
    switch (skillID) {
    case SkillId::ArrowRain: StartRoutine(Skill0_ArrowRain(skillButtonIndex, amount, damage)); break;
    case SkillId::SporeMines: StartRoutine(Skill1_SpawnSporeMine(amount, damage)); break;
    case SkillId::Broodlings: CallBroodlings(amount, damage, archer.summonAddDamage, archer.summonAddHP); break;
    case SkillId::Piranhas: StartRoutine(Skill3_SpawnPiranha(amount, damage)); break;
    case SkillId::Blades: StartRoutine(Skill4_SpawnBlade(amount, damage)); break;
    case SkillId::Missiles: StartRoutine(Skill5_ArrowMissile(skillButtonIndex, amount, damage)); break;
    case SkillId::Spikes: StartRoutine(Skill6_Penetrate(amount, damage, currentTargetPos.y)); break;
    case SkillId::Drills: StartRoutine(Skill7_DrillDrone(amount, damage)); break;
    case SkillId::Rocket: LaunchRocket(amount, damage); break;
    case SkillId::Laser: FireLaser(amount, damage); break;
    case SkillId::IceWall: DropIcewall(amount, damage, archer.summonAddHP); break;
    case SkillId::Fireballs: StartRoutine(Skill11_SpawnFireball(skillID, amount, damage)); break;
    case SkillId::Nuke: DropNuke(amount, damage); break;
    case SkillId::BlackHole: OpenBlackhole(amount, damage); break;
    case SkillId::Tentacle: PlantTentacle(amount, damage, archer.summonAddDamage, archer.summonAddHP); break;
    case SkillId::Skeletons:
        StartRoutine(
            Skill15_SpawnSkeleton(amount, damage, kSkeletonInterval, archer.summonAddDamage, archer.summonAddHP));
        break;
    }
}

} // namespace qw
