/*
 * Describes a Mask, which has no fields to list.
 */
#include "platform/ui/mask.h"

#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(Mask) {}

} // namespace qw
