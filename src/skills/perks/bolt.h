#pragma once

#include "skills/attackable_object.h"

namespace qw {

/// One of the two bolts that leave a slain enemy, straight up and straight down, and end in the first enemy they meet.
class Bolt : public AttackableObject {
    QW_COMPONENT(Bolt, AttackableObject)

    float moveSpeed = 0;
    /// Set on the one that is turned a quarter to the left, and clear on the one turned a quarter to the right.
    bool up = false;

    void FixedUpdate() override;
};

} // namespace qw
