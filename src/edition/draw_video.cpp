/*
 * Puts a reward behind a rewarded video, or grants it within the call when ads are removed.
 */
#include "edition/draw_video.h"

#include "edition/kexo_store.h"
#include "platform/scene/component.h"
#include "platform/services/channel_service.h"

namespace qw {

void AfterDrawVideo(Component& asker, std::function<void()> reward)
{
    if (Kexo::kAdsRemoved.IsSet()) {
        reward();
        return;
    }
    // `reward` may use the asker, so the handle is tested just before the call.
    ChannelService::Current().ShowRewardedVideo([alive = Handle(&asker), reward = std::move(reward)] {
        if (alive)
            reward();
    });
}

} // namespace qw
