#pragma once

#include "platform/content/markup.h"
#include "platform/services/channel_service.h"

#include <map>

namespace qw {

/// A channel with no publisher behind it: every video counts as watched, sharing and updates are only logged, and gift
/// codes come from a list and work once for each save.
class LocalChannelService final : public ChannelService {
public:
    /// The children of `giftCodes` each have a "code", a "propType" and an "amount".
    explicit LocalChannelService(const Markup& giftCodes);

    void ShowRewardedVideo(std::function<void()> onWatched) override;
    void Redeem(const std::string& code) override;
    void Share(const std::string& name) override;
    void RequestUpdate() override;

private:
    RedeemResult UseUp(const std::string& code) const;

    std::map<std::string, RedeemResult> gifts_;
};

} // namespace qw
