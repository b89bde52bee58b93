#pragma once

#include "platform/content/template.h"
#include "platform/scene/component.h"
#include "tables/arrow_info.h"

#include <functional>

namespace qw {

class GameManager;
class ObjectPooler;
class SpriteRenderer;
class Summon;

/// Aims and casts the archers' skills. A cast turns the arrow's skill level into an amount and the archer's damage into
/// the skill's, and then either starts a routine or sets up one object that runs by itself. Each section below names
/// the source file that holds it.
class SkillManager : public Component {
    QW_COMPONENT(SkillManager, Component)

    // The cast: skill_manager.cpp

    Handle<GameManager> gameManager;
    Handle<ObjectPooler> effectObjectPooler;

    /// Casts at `currentTargetPos`, with the arrow and the stats of the archer at that position.
    void ActivateSkill(int skillID, int skillButtonIndex);
    void StopSkillManagerAllCoroutines();

    void Validate() const override;
    void OnCreate() override;

    // Aiming: aiming.cpp

    /// While a skill is being aimed, the main archer's aim stays where it is.
    bool skillTriggered = false;
    Vec2 currentTargetPos{0.0f};
    /// By skill. Those of the missiles, the drills and the nuke also give their scatter.
    std::array<Handle<SpriteRenderer>, SkillId::Count> indicators;
    /// Shows where letting go costs nothing.
    Handle<SceneObject> cancelBox;
    /// Where the indicators that follow the finger must stay.
    float minX = -6.75f, maxX = 9.6f, minY = -4.41f, maxY = 5.4f;

    void ActivateSkillIndicator(int skillID);
    Routine MoveSkillIndicator(int skillID);
    void DeactivateSkillIndicator(int skillID);
    /// Half the width and height of a skill's indicator.
    Vec2 IndicatorExtents(int skillID) const;
    /// A random offset of at most that much along each axis. x is drawn first.
    static Vec2 Scatter(Vec2 extents);

    // Skills that send things flying: shot_skills.cpp

    /// How far from the target the arrow rain may land.
    static constexpr float squareIndicatorLength = 1.3f;

    Handle<SceneObject> skill0ShootPos, skill5ShootPos;
    Template skill9_Laser, skill12_nuke, skill13_blackhole;

    Routine Skill0_ArrowRain(int skillButtonIndex, float skillAmount, float damage);
    Routine Skill3_SpawnPiranha(float skillAmount, float damage);
    Routine Skill5_ArrowMissile(int skillButtonIndex, float skillAmount, float damage);
    Routine Skill11_SpawnFireball(int skillID, float skillAmount, float damage);

    // Skills that hold a piece of ground: ground_skills.cpp

    /// How far from the target mines and broodlings may appear.
    static constexpr float circleIndicatorLength = 1.8f;

    Routine Skill1_SpawnSporeMine(float skillAmount, float damage);
    Routine Skill4_SpawnBlade(float skillAmount, float damage);
    Routine Skill6_Penetrate(float skillAmount, float damage, float currentTargetPosY);
    Routine Skill7_DrillDrone(float skillAmount, float damage);

    // Skills that bring units: summoning_skills.cpp

    Handle<SceneObject> skill14SpawnPos;
    /// Marks the place where broodlings are hatching.
    Template skill2_stickGB;

    Routine Skill2_SpawnBroodling(float skillAmount, float damage, float spawnDelay, float optionSummonDamageBonus,
                                  float optionSummonHPBonus);
    Routine Skill15_SpawnSkeleton(float skillAmount, float damage, float spawnDelay, float optionSummonDamageBonus,
                                  float optionSummonHPBonus);

    static float ReturnBroodlingDamage(float arrowDamage) { return 0.2f * arrowDamage; }
    static float ReturnBroodlingHP(float castleHP, float arrowDamage) { return 0.01f * arrowDamage + 0.05f * castleHP; }
    static float ReturnSkeletonDamage(float damage) { return 0.3f * damage; }
    static float ReturnSkeletonHP(float castleHP, float damage) { return 0.02f * damage + 0.1f * castleHP; }
    /// A skeleton climbs out where `spot` says, perhaps with a twin after it, and the rest of `interval` passes;
    /// `setUp` gives each its stats when it is out. The lab's skeletons come this way too.
    Routine RaiseSkeletons(std::function<Vec2()> spot, std::function<void(Summon&)> setUp, float interval);
    static float ReturnIcewallHP(float castleHP, float damage) { return 0.03f * damage + 0.35f * castleHP; }
    static float ReturnTentacleHP(float castleHP, float damage) { return 0.02f * damage + 0.28f * castleHP; }

private:
    // aiming.cpp
    void PlaceIndicator(int skillID, Vec2 finger);

    // shot_skills.cpp
    template <class SkillArrow>
    void ShootSkillArrow(std::string_view tag, const SceneObject& shootPos, int position, Vec2 target, float damage);
    void LaunchRocket(float skillAmount, float damage);
    void FireLaser(float skillAmount, float damage);
    void DropNuke(float skillAmount, float damage);
    void OpenBlackhole(float skillAmount, float damage);

    // ground_skills.cpp
    static Vec2 SpotAround(Vec2 target);

    // summoning_skills.cpp
    void CallBroodlings(float skillAmount, float damage, float damageBonus, float hpBonus);
    void DropIcewall(float skillAmount, float damage, float hpBonus);
    void PlantTentacle(float skillAmount, float damage, float damageBonus, float hpBonus);
    void SpawnSummon(std::string_view tag, Vec2 position, float basicDamage, float basicHP);
    static void SetSummonStats(Summon& summon, float basicDamage, float basicHP);
    Routine RaiseSkeleton(Vec2 position, std::function<void(Summon&)> setUp);
};

} // namespace qw
