/*
 * Describes the two fields of a CanvasGroup, its alpha and whether it takes touches.
 */
#include "platform/ui/canvas_group.h"

#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(CanvasGroup)
{
    QW_FIELDS(alpha, takesTouches);
}

} // namespace qw
