#pragma once

#include "enemies/enemy_controller.h"

namespace qw {

/// Walks until something of the player's is in front of it, and strikes that.
class MeleeEnemy : public EnemyController {
    QW_COMPONENT(MeleeEnemy, EnemyController)

    void OnObjectSpawn() override;
    void Attack() override;
};

} // namespace qw
