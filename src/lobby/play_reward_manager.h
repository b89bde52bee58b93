#pragma once

#include "platform/content/record.h"
#include "platform/scene/component.h"

#include <string>
#include <vector>

namespace qw {

class Animator;
class Button;
class CommonItemSlot;
class Image;
class MainManager;
class Text;

/// The two rewards at the lobby's foot. Gift boxes open one after another as the day's play time grows, and a universal
/// coin buys five stages' worth of gold every ten minutes.
class PlayRewardManager : public Component {
    QW_COMPONENT(PlayRewardManager, Component)

    struct PlayRewardGiftInfo {
        QW_RECORD(PlayRewardGiftInfo)

        /// Seconds of play in one day.
        float leftTime = 0;
        int itemIndex = 0;
        int itemAmount = 0;
    };

    struct PlayRewardGiftRef {
        QW_RECORD(PlayRewardGiftRef)

        /// The closed box. Its animator's "activate" tells that it can be opened.
        Handle<SceneObject> giftGB;
        Handle<Text> giftTimerText;
        Handle<CommonItemSlot> rewardItemSlot;
    };

    Handle<Text> lobbyTimerText, titleText, mainTimerText;
    std::vector<PlayRewardGiftRef> playRewardGiftRef;
    std::vector<PlayRewardGiftInfo> playRewardGiftInfo;
    /// The first gift that is not taken, or -1.
    int currentRewardIndex = -1;
    Handle<MainManager> mainManager;
    Handle<Animator> giftButtonAnimator, goldRewardButtonAnimator;
    Handle<Text> goldRewardTitleText, goldRewardLobbyTimerText, goldRewardAmountText;
    Handle<Button> goldRewardGetButton;
    Handle<Image> goldRewardGetButtonImage;
    Handle<Text> goldRewardGetButtonText;
    /// Times the gold of the next stage.
    float rewardGoldOffset = 5;

    // The gifts

    void ResetCurrentRewardIndex();
    void InitPlayRewardPanel();
    void ResetPlayRewardGift();
    /// Redraws every timer for that reading of the play clock.
    void PlayRewardTimer(float currentTime);
    /// "MM:SS" until a gift can be opened, and then empty.
    static std::string ReturnGiftTimer(float maxLeftTime, float currentLeftTime);
    static bool GetGiftAvailable(float maxLeftTime, float currentLeftTime);
    void ClickGiftBox(int index);
    /// A new day closes every box.
    void ResetPlayRewardGetData();

    // The gold

    void GoldRewardTimer();
    float CalculateGoldRewardAmount() const;
    void InitGoldRewardPanel();
    void WatchVideoToGetGoldReward();
    void SuccessToGetGoldReward();
    Routine StartReduceGoldRwardTimer();

    void Validate() const override;
    void OnCreate() override;
    void OnStart() override;

private:
    void RestartCoolDown();

    RoutineHandle coolDown_;
};

} // namespace qw
