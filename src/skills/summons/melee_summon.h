#pragma once

#include "core/attack_sound.h"
#include "skills/summons/summon.h"

namespace qw {

class EnemyController;

/// A summon on foot, such as a broodling or a skeleton. It strolls about until a ground enemy comes near, walks up
/// beside it, and strikes until one of them is gone. Its figure is drawn facing right.
class MeleeSummon : public Summon {
    QW_COMPONENT(MeleeSummon, Summon)

    float detectRange = 3;
    Handle<EnemyController> targetEnemy;
    AttackSoundVar attackSound = AttackSoundVar::None;
    Vec2 leftLocalScale{-1, 1};
    bool leftDir = false;

    /// Makes the first ground enemy within `detectRange` its target, and tells whether there was one.
    bool FindEnemyObject();
    void ChangeSpriteDir(Vec2 dir);
    void Attack() override;

    void Validate() const override;
    void OnObjectSpawn() override;

protected:
    void Dead() override;
    Routine Roaming() override;
    Routine Chasing() override;
    Routine Attacking() override;

    virtual bool CheckEnemyInAttackRange() const;
    virtual Vec2 ChooseRoamDirection() const;
    /// It roams no further to the right than this.
    virtual float RoamLimit() const;
    /// One move of a chase.
    virtual Routine Approach();

    static Vec2 AnyDirection();

private:
    /// False too while the target has gone under, and once the pool has handed its copy out as another enemy.
    bool HasTarget() const;
    void DropTarget();
    void Stroll(Vec2 direction);
};

} // namespace qw
