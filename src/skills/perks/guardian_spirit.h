#pragma once

#include "skills/attackable_object.h"

namespace qw {

/// A little ghost that circles the spot where an enemy was hit, and hurts whoever it sweeps through.
class GuardianSpirit : public AttackableObject {
    QW_COMPONENT(GuardianSpirit, AttackableObject)

    /// Counts the spirits, so that they start on the left and on the right by turns.
    static inline unsigned startAngle = 0;

    /// Radians a second.
    float rotateSpeed = 0;
    float radius = 0.1f;
    Vec2 centerPos{0.0f};
    /// Radians, clockwise from straight above the centre.
    float angle = -1.5f;
    /// How long it grows at the start, and shrinks at the end.
    float createTime = 0.25f;

    /// Sets `centerPos`, and takes its place on the circle at once.
    void Haunt(Vec2 center);

    void OnObjectSpawn() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    Routine DisableItselfCor() override;
};

} // namespace qw
