#pragma once

#include "enemies/bosses/boss.h"

namespace qw {

/// Dusk and Dawn. They fire from all their shoot points at once, and after falling back may burn the wall with one
/// great beam.
class EvilTwin : public Boss<EnemyController> {
    QW_COMPONENT(EvilTwin, Boss<EnemyController>)

    /// The first also carries the beam.
    std::vector<Handle<SceneObject>> shootPos;
    std::string basicProjectileName;
    std::string laserProjectileName;
    float spawnTime = 8;
    std::string spawnedEnemyName;
    float laserAddDamageRatio = 4;

    void ChooseAction() override;
    void Attack() override;
    void SkillAction(int skillIndex) override;

    void Validate() const override;
    void OnObjectSpawn() override;

private:
    Routine Skill1() override;
    Routine SpawnEnemy();
};

} // namespace qw
