#pragma once

#include "enemies/burrowing_enemy.h"

namespace qw {

/// One of Dowager Gloomlure's brood. It rises at any height in the column where it was put, and attacks from there
/// without pause. After a stun it rises anew.
class CthulhuMinion : public BurrowingEnemy {
    QW_COMPONENT(CthulhuMinion, BurrowingEnemy)

    /// It shoots; otherwise it bites.
    bool range = false;
    Handle<SceneObject> shootPos;
    std::string projectileName;

    void Attack() override;
    /// It rises again where it dived.
    bool StaysWherePut() const override { return true; }

    void Validate() const override;
    void OnObjectSpawn() override;

private:
    Vec2 DrawSurfacingPlace() const override;
    Routine Moving() override;
    Routine Idle() override;
    Routine Attacking() override;
};

} // namespace qw
