/*
 * Describes a Graphic's fields and works out where it can be touched.
 */
#include "platform/ui/graphic.h"

#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(Graphic)
{
    QW_FIELDS(color, takesTouches, minTouchSize);
}

Rect Graphic::TouchArea() const
{
    const Rect rect = Object().LocalRect();
    // With a minimum of 80, a graphic of 100 by 40 is touched over 100 by 80.
    return Rect::Around(rect.Center(), glm::max(rect.Size(), minTouchSize));
}

} // namespace qw
