/*
 * Describes Touchable without fields, since its gesture methods keep no state.
 */
#include "platform/ui/touchable.h"

#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(Touchable) {}

} // namespace qw
