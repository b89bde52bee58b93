#pragma once

#include "enemies/kinds/melee_enemy.h"

namespace qw {

/// Strikes once, by blowing itself up.
class SelfDestructEnemy : public MeleeEnemy {
    QW_COMPONENT(SelfDestructEnemy, MeleeEnemy)

    std::string explosionName;

    void Attack() override;
    void Validate() const override;

protected:
    Routine Attacking() override;
};

} // namespace qw
