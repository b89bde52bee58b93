/*
 * Describes Barricader without fields of its own; PostedEnemy supplies the behaviour.
 */
#include "enemies/kinds/barricader.h"

#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(Barricader) {}

} // namespace qw
