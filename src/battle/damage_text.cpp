/*
 * Describes DamageText to the content system, with text as its field.
 */
#include "battle/damage_text.h"

#include "platform/content/describe.h"
#include "platform/ui/text.h"

namespace qw {

QW_DESCRIBE(DamageText)
{
    QW_FIELDS(text);
}

} // namespace qw
