#pragma once

#include "skills/attackable_object.h"

namespace qw {

/// A splinter or a firebolt: it flies the way it was turned, and ends in the first enemy it meets.
class MiniArrow : public AttackableObject {
    QW_COMPONENT(MiniArrow, AttackableObject)

    float moveSpeed = 0;

    void FixedUpdate() override;
};

} // namespace qw
