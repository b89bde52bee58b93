#pragma once

#include "platform/scene/world.h"

#include <functional>
#include <string>
#include <string_view>

namespace qw {

/// The answer to a gift code.
struct RedeemResult {
    static constexpr std::string_view kSuccess = "success";

    int amount = 0;
    std::string propType;
    /// `kSuccess`, or why the code was refused.
    std::string status;
};

/// The publisher's channel: rewarded videos, gift codes, sharing and updates. Answers come on a later frame, when the
/// asker may be gone, so callbacks hold handles.
class ChannelService {
public:
    virtual ~ChannelService() = default;

    static ChannelService& Current() { return World::Current().Service<ChannelService>(); }

    /// Calls back only if the video was watched to its end.
    virtual void ShowRewardedVideo(std::function<void()> onWatched) = 0;
    /// The answer goes to `redeemHandler`.
    virtual void Redeem(const std::string& code) = 0;
    virtual void Share(const std::string& name) = 0;
    virtual void RequestUpdate() = 0;

    std::function<void(const RedeemResult&)> redeemHandler;
};

} // namespace qw
