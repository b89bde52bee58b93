#pragma once

#include "battle/damagable_player_object.h"

namespace qw {

/// A wall of ice that drops from the sky, shoves aside whoever stands under it, and blocks the way until it is broken.
class Icewall : public DamagablePlayerObject {
    QW_COMPONENT(Icewall, DamagablePlayerObject)

    /// The time of its fall.
    float spawnDelay = 0.5f;

    /// Books the shove for the moment when it lands.
    void KnockbackEnemies();
    void Knockback();

protected:
    void Dead() override;
};

} // namespace qw
