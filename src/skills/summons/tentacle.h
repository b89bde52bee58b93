#pragma once

#include "skills/summons/summon.h"

namespace qw {

class EnemyController;
class ObjectPooler;

/// A mouth in the ground. It throws back whoever stands on it as it opens, and then lashes out at the enemies in the
/// strip before it, with one tentacle for each.
class Tentacle : public Summon {
    QW_COMPONENT(Tentacle, Summon)

    std::vector<Handle<EnemyController>> targetEnemies;
    /// The most tentacles in one strike; the spawner writes it.
    int tentacleCount = 1;
    Handle<SceneObject> mouthCenter;
    /// Their tips. Each has a `LineRenderer` that joins it to the mouth.
    std::vector<Handle<SceneObject>> tentacles;
    /// Seconds from `KnockbackEnemies` to the knockback.
    float spawnDelay = 0.5f;
    Handle<ObjectPooler> effectObjectPooler;
    /// At rest, and while tentacles go out.
    std::array<Sprite, 2> attackSprites;

    void KnockbackEnemies();
    void Knockback();
    /// Lists the enemies in the strip before it, and tells whether there are any.
    bool FindEnemyObject();

    void Validate() const override;
    void OnCreate() override;
    void OnObjectSpawn() override;

protected:
    Routine Roaming() override;
    Routine Attacking() override;

private:
    Routine AttackTantacles();
    Routine AttackingTentacle(SceneObject& tentacle, Handle<EnemyController> targetEnemy);
    void Stretch(SceneObject& tentacle, Vec2 tip) const;
    void SetMouthOpen(bool open) const;
};

} // namespace qw
