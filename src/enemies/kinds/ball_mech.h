#pragma once

#include "enemies/kinds/range_enemy.h"

namespace qw {

/// A gunner that curls up to roll, and is harder to hurt while it does.
class BallMech : public RangeEnemy {
    QW_COMPONENT(BallMech, RangeEnemy)

    void ResetAction() override;
};

} // namespace qw
