#pragma once

#include "enemies/bosses/world_boss_enemy.h"

namespace qw {

/// General Weathercock. His armor is a row of plates that fall one by one, and take weapons with them: first his gun,
/// then the second of his two bolts. His beak's laser stays.
class WarMachine : public WorldBossEnemy {
    QW_COMPONENT(WarMachine, WorldBossEnemy)

    /// The last falls first.
    std::vector<Handle<SceneObject>> warMachineArmorGB;
    Handle<SceneObject> laserShootPos, skill1ShootPos, skill2ShootPos;
    std::string laserProjectileName, skill1ProjectileName, skill2ProjectileName;
    float skill1DamageBonus = 0, skill2DamageBonus = 0;
    float spawnTime = 5;
    std::string spawnedEnemyName;

    void ChooseAction() override;
    void LaserAttack(float durationTime) override;
    void SkillAction(int skillIndex) override;
    void DecideTakeDamageToArmor(float damage) override;
    void Dead() override;

    void Validate() const override;
    void OnObjectSpawn() override;

private:
    Routine Skill1() override;
    Routine Skill2() override;
    Routine ShootElectricBolt(bool secondShoot);
    Routine SpawnEnemy();
    void Shoot(std::string_view tag, const SceneObject& muzzle, float damageBonus, float speed) const;
    /// How many plates the armor that is left holds up.
    int PlatesHeld() const;
    void BreakPlatesFrom(int first);
};

} // namespace qw
