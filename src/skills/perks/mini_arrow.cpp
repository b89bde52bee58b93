/*
 * Moves along its own right at each physics step, so its rotation alone sets the course.
 */
#include "skills/perks/mini_arrow.h"

#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(MiniArrow)
{
    QW_FIELDS(moveSpeed);
}

void MiniArrow::FixedUpdate()
{
    Object().Translate(Object().Right() * (moveSpeed * Time::kPhysicsStep));
}

} // namespace qw
