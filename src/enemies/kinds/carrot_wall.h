#pragma once

#include "enemies/burrowing_enemy.h"

namespace qw {

/// The carrot sapper. It comes up anywhere in the field, fires up to three shots at whatever may be ahead, and dives
/// again.
class CarrotWall : public BurrowingEnemy {
    QW_COMPONENT(CarrotWall, BurrowingEnemy)

    Handle<SceneObject> shootPos;
    std::string projectileName;

    void ChooseAction();
    void Attack() override;

    void Validate() const override;
    void OnObjectSpawn() override;

private:
    Routine Idle() override;
    Routine Attacking() override;
};

} // namespace qw
