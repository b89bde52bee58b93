#pragma once

#include "skills/attackable_object.h"

namespace qw {

/// Swims across the field and bites every enemy on its way.
class Piranha : public AttackableObject {
    QW_COMPONENT(Piranha, AttackableObject)

    float moveSpeed = 0;

    void Update() override;

protected:
    void OnEnemyContact(EnemyController& enemy) override { Strike(enemy); }
};

} // namespace qw
