#pragma once

#include "battle/damagable_player_object.h"
#include "core/attack_sound.h"

namespace qw {

/// A barricade from the lab. With the right upgrade it bursts into flame when it is destroyed, which sets the enemies
/// around it alight.
class Barricade : public DamagablePlayerObject {
    QW_COMPONENT(Barricade, DamagablePlayerObject)

    float explosionRange = 1;
    /// The burn, as a multiple of the main archer's damage.
    float burnDamageOffset = 1;
    AttackSoundVar attackSound = AttackSoundVar::None;

    // Off at every hand-out, for the spawner to set.
    bool explosion = false;
    float explosionBurnBonus = 0;

    void ActiveExplosionEffect();

    void OnObjectSpawn() override;

protected:
    void Dead() override;

private:
    Vec2 Center() const { return bodySpriteRenderes.First().Bounds().Center(); }
    void Explode();
};

} // namespace qw
