#pragma once

#include "platform/scene/component.h"

namespace qw {

/// The way to every reward that is offered for a video. No video service stands behind it: a reward is granted at once,
/// by the screen that owns it. Limits and prices are for the caller to check.
class AdsManager : public Component {
    QW_COMPONENT(AdsManager, Component)

    enum Reward : int { GoldReward, FirstMarketSlot, SecondMarketSlot, WheelSpin, NoReward };

    static inline Handle<AdsManager> instance;
    static AdsManager& Instance() { return *instance; }

    /// The `Reward` that was asked for last.
    int rewardNum = 0;

    void ShowRewardAds(int reward);
    /// Grants `rewardNum`, and saves.
    void SendReward();
    Routine SendRewardCor();
    /// Tells the player that there is no video to watch.
    void ShowVideoAds();

    // Where a video service would be joined on.
    void ShowFullBanner() {}
    void CreateAndLoadRewardedAd() {}
    void HandleRewardBasedVideoClosed() {}
    void EventAdClose() {}

    void OnCreate() override { BecomeInstance(instance, *this); }
};

} // namespace qw
