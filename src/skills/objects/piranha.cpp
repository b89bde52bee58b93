/*
 * Moves along x each frame; a bite does not stop it.
 */
#include "skills/objects/piranha.h"

#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(Piranha)
{
    QW_FIELDS(moveSpeed);
}

void Piranha::Update()
{
    Object().Translate({moveSpeed * Time::Delta(), 0});
}

} // namespace qw
