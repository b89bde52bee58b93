#pragma once

#include "skills/attackable_object.h"

namespace qw {

class Body;
class EnemyController;

/// A missile that steers for the enemy longest on the field, and ends in whichever one it meets first.
class HomingMissile : public AttackableObject {
    QW_COMPONENT(HomingMissile, AttackableObject)

    /// Degrees a second, when the target lies at right angles.
    float rotateSpeed = 200;
    float moveSpeed = 0;
    /// Kept from one flight to the next.
    Handle<EnemyController> target;
    Handle<Body> rb;

    void FindNewTarget();

    void OnCreate() override;
    void FixedUpdate() override;
};

} // namespace qw
