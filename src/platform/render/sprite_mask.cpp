/*
 * Exposes the two order bounds to content and requires the mask's object to have a width and
 * height above 0.
 */
#include "platform/render/sprite_mask.h"

#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(SpriteMask)
{
    QW_FIELDS(backOrder, frontOrder);
}

void SpriteMask::Validate() const
{
    Expect(Object().Size().x > 0 && Object().Size().y > 0, "the object of a mask to have a size");
}

} // namespace qw
