/*
 * Hides its object at the start if the share reward was claimed before.
 */
#include "edition/kexo_show_activity_icon.h"

#include "edition/kexo_store.h"
#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(KexoShowActivityIcon) {}

void KexoShowActivityIcon::OnStart()
{
    SetActive(!Kexo::kShareRewardClaimed.IsSet());
}

} // namespace qw
