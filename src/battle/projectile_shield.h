#pragma once

#include "battle/damagable_player_object.h"

namespace qw {

/// The lab's shield in front of the wall. It fades in, and stands until its hit points are used up.
class ProjectileShield : public DamagablePlayerObject {
    QW_COMPONENT(ProjectileShield, DamagablePlayerObject)

    /// Written by the spawner, but the shield does not expire.
    float lifeTime = 1000;
    /// Seconds that it takes to fade in.
    float createTime = 0.5f;

    void OnObjectSpawn() override;

protected:
    void HitSound() override;
    void Dead() override;
};

} // namespace qw
