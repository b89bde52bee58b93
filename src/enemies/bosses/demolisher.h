#pragma once

#include "enemies/bosses/boss.h"

namespace qw {

/// Old Bombard. He lobs shells at the wall from the mortars on his back, and after falling back mostly fires a whole
/// volley.
class Demolisher : public Boss<EnemyController> {
    QW_COMPONENT(Demolisher, Boss<EnemyController>)

    std::vector<Handle<SceneObject>> shootPos;
    std::string projectileName;
    float spawnTime = 5;
    std::string spawnedEnemyName;
    std::vector<Handle<SceneObject>> skillShootPos;

    void ChooseAction() override;
    void SpecificShootPosAttack(int shootPosIndex) override { Lob(shootPos, shootPosIndex); }
    /// One shell of the volley. The index is that of its mortar.
    void SkillAction(int skillIndex) override { Lob(skillShootPos, skillIndex); }

    void Validate() const override;
    void OnObjectSpawn() override;

private:
    Routine Skill1() override;
    Routine SpawnEnemy();
    void Lob(const std::vector<Handle<SceneObject>>& mortars, int index);
};

} // namespace qw
