/*
 * Moves its object each frame along its own turned axes, by dir times speed times the frame's
 * seconds, testing only x for the jump back.
 */
#include "equipment/blacksmith/moving_special_effect_background.h"

#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(MovingSpecialEffectBackground)
{
    QW_FIELDS(dir, speed, destVector, initVector);
}

void MovingSpecialEffectBackground::Update()
{
    const Vec2 right = Object().Right();
    Object().Translate(Affine{right, {-right.y, right.x}}.Vector(dir * Time::Delta() * speed));
    if (Object().LocalPosition().x >= destVector.x)
        Object().SetLocalPosition(initVector);
}

} // namespace qw
