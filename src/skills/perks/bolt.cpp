#include "skills/perks/bolt.h"

#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(Bolt)
{
    QW_FIELDS(moveSpeed);
    QW_STATE(up);
}

// Its turn counts twice, so either quarter turn alone would send it down.
void Bolt::FixedUpdate()
{
    const Vec2 heading = Direction(2 * Object().Rotation() + 90);
    Object().Translate((up ? -heading : heading) * (moveSpeed * Time::kPhysicsStep));
}

} // namespace qw
