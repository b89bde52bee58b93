/*
 * Describes Widget without fields, as it holds no data itself.
 */
#include "platform/ui/widget.h"

#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(Widget) {}

} // namespace qw
