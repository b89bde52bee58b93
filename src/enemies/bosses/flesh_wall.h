#pragma once

#include "enemies/bosses/world_boss_enemy.h"

namespace qw {

/// The Hungry Hedge. It fills the far end of the field and never touches the castle itself: it spits minions from its
/// mouth, rains pods that hatch more, and swats arrows away with a vine.
class FleshWall : public WorldBossEnemy {
    QW_COMPONENT(FleshWall, WorldBossEnemy)

    std::array<Handle<SceneObject>, 2> mouthSpawnPos;
    static constexpr Vec2 dropSpawnPos{8, 8};
    std::vector<std::string> mouthSpawnedEnemyName, dropSpawnedEnemyName;
    /// The mean pauses between two mouthfuls, and between two waves of drops.
    float mouthSpawnTime = 0, dropSpawnTime = 0;
    std::string dropName;
    Handle<SceneObject> armGB;
    /// Where it stays.
    static constexpr Vec2 targetPos{6.75f, 0};

    void Attack() override;
    bool StaysWherePut() const override { return true; }
    void Dead() override;
    void SpawnArm();

    void Validate() const override;
    void OnObjectSpawn() override;
    void OnDisable() override;

private:
    Routine Moving() override;
    Routine Idle() override;
    Routine Attacking() override;
    Routine Stunning() override;
    void OnWallContact() override {}
    Routine SpawnEnemyFromDrop();
};

} // namespace qw
