#pragma once

#include "enemies/kinds/range_enemy.h"

namespace qw {

/// The newt lancer, who keeps stepping up or down the field on his way and so is hard to aim at.
class Spearman : public RangeEnemy {
    QW_COMPONENT(Spearman, RangeEnemy)

    /// The seconds of walking between two side steps.
    float updownTime = 2.5f;
    float updownTimer = 0;

    void Validate() const override;

private:
    Routine Moving() override;
    void OnWallContact() override { SwitchTo(EnemyAction::Move); }
};

} // namespace qw
