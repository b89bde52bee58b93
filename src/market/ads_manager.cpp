/*
 * Grants the rewards offered for a video, without showing one. ShowRewardAds stores the kind in
 * rewardNum, and SendReward reads it back to call the screen that owns the reward, then saves.
 * SendRewardCor reads it only after its wait, so it grants whatever was asked for last by then.
 */
#include "market/ads_manager.h"

#include "core/data_manager.h"
#include "core/save_manager.h"
#include "core/sound_manager.h"
#include "facilities/spinhouse_manager.h"
#include "lobby/main_manager.h"
#include "lobby/play_reward_manager.h"
#include "market/market_manager.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "tables/translation.h"

namespace qw {
namespace {

constexpr float kRewardDelay = 0.1f;

} // namespace

QW_DESCRIBE(AdsManager)
{
    QW_STATE(rewardNum);
    QW_OPERATIONS(ShowRewardAds, SendReward, SendRewardCor, ShowVideoAds, ShowFullBanner, CreateAndLoadRewardedAd,
                  HandleRewardBasedVideoClosed, EventAdClose);
}

void AdsManager::ShowRewardAds(int reward)
{
    rewardNum = reward;
    SendReward();
}

// Both market slots share a call that is not told the slot, so the market must know it already.
void AdsManager::SendReward()
{
    switch (rewardNum) {
    case FirstMarketSlot:
    case SecondMarketSlot: FindComponent<MarketManager>().SuccessWatchAdvert(); break;
    case GoldReward: FindComponent<PlayRewardManager>().SuccessToGetGoldReward(); break;
    case WheelSpin:
        // Counted first, so that the wheel is activated with this spin included.
        AddSaturating(DataManager::Instance().spinhouseAdsCount);
        FindComponent<SpinhouseManager>().ActivateWheel();
        break;
    default: break;
    }
    SaveManager::Instance().SaveData();
    SoundManager::Instance().SuccessSound();
}

Routine AdsManager::SendRewardCor()
{
    co_await RealSeconds{kRewardDelay};
    SendReward();
}

void AdsManager::ShowVideoAds()
{
    FindComponent<MainManager>().RefuseWithNotice(Tr(GeneralText::NoVideo));
}

} // namespace qw
