/*
 * Names the settings' fields and checks that no two promoted titles share a code name. KexoOpenUrl
 * builds its gift flag from that name, so two alike would share one gift.
 */
#include "edition/kexo_settings.h"

#include "platform/content/describe.h"

#include <algorithm>

namespace qw {

QW_DESCRIBE_RECORD(KexoSettings::PromotedTitle)
{
    QW_FIELDS(codeName, link);
}

QW_DESCRIBE(KexoSettings)
{
    QW_FIELDS(promotedTitles, activityLink, shareName);
}

void KexoSettings::Validate() const
{
    for (const PromotedTitle& title : promotedTitles)
        Expect(std::ranges::count(promotedTitles, title.codeName, &PromotedTitle::codeName) == 1,
               "a code name of its own for each promoted title");
}

} // namespace qw
