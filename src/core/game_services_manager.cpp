/*
 * Reports stages and achievements to the player's account, and pays for an achievement only after
 * the service confirms it. CheckAchievement leads to UnlockAchievement, whose callback calls Grant
 * to mark the record and add the experience. Until then nothing is marked, so a failed report can
 * be made again. Scores and cloud calls pass through RequireSignIn, which does not wait for the
 * sign-in that it starts.
 */
#include "core/game_services_manager.h"

#include "core/data_manager.h"
#include "core/save_manager.h"
#include "core/sound_manager.h"
#include "facilities/throne_manager.h"
#include "lobby/main_manager.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "platform/services/game_services.h"

#include <algorithm>

namespace qw {
namespace {

// Indexed like achievementID, because Grant finds the position of a name there and uses it here.
// Both must keep the order of Achievement.
constexpr std::array<float, Achievement::Count> kThroneExp{2500, 5000, 5000, 5000, 10000};
constexpr double kCompletePercent = 100;
constexpr float kAchievementRetryDelay = 3;
constexpr float kCloudRetryDelay = 4;
/// Stages won that earn `Achievement::HundredthStage`.
constexpr int kHundredthStage = 99;

bool IsSignedIn()
{
    return GameServices::Current().IsSignedIn();
}

} // namespace

QW_DESCRIBE(GameServicesManager)
{
    QW_FIELDS(leaderboardID, achievementID);
    QW_STATE(isSaving, notLoginRepeat);
    QW_OPERATIONS(LoginGameServices, PostRankScoreToLeaderBoard, CheckAchievement, CheckDueAchievements,
                  UnlockAchievement, SaveCloud, TrySaveCloudAgainWhenLoginFailed, LoadCloud, ShowSelectUI,
                  ExitGameByCloudLoad);
}

void GameServicesManager::OnCreate()
{
    BecomeInstance(instance, *this);
}

void GameServicesManager::LoginGameServices()
{
    GameServices::Current().SignIn({});
}

bool GameServicesManager::RequireSignIn()
{
    if (IsSignedIn())
        return true;
    // The answer is false even if this sign-in succeeds, so the caller's action is not carried out
    // by this call.
    LoginGameServices();
    return false;
}

void GameServicesManager::PostRankScoreToLeaderBoard()
{
    // Stages count from 0, so a currentStage of 9 is reported as 10. Widening before the addition
    // keeps it from overflowing an int.
    if (RequireSignIn())
        GameServices::Current().ReportScore(int64_t{DataManager::Instance().currentStage} + 1, leaderboardID, {});
}

void GameServicesManager::CheckAchievement(int achievementIndex)
{
    if (IsSignedIn()) {
        // An index out of range is ignored here, before it can reach either array.
        const bool exists = achievementIndex >= 0 && achievementIndex < Achievement::Count;
        if (exists && !DataManager::Instance().achievementSuccess[achievementIndex])
            UnlockAchievement(achievementID[achievementIndex]);
    } else if (!notLoginRepeat) {
        LoginGameServices();
        StartRoutine(RetryAchievement(achievementIndex));
    }
}

// The bosses' achievements leave no trace in the record and are asked for again at the next boss's death.
void GameServicesManager::CheckDueAchievements()
{
    const DataManager& data = DataManager::Instance();
    // CheckAchievement looks at the success flag only when signed in. Without the test here, a
    // signed-out player who already has the achievement could be asked to sign in.
    if (data.currentStage >= kHundredthStage && !data.achievementSuccess[Achievement::HundredthStage])
        CheckAchievement(Achievement::HundredthStage);
}

// In real time: a boss's death is followed by the result panel, where the game clock stands still, and a player who
// quits there must not lose an achievement whose stage cannot be played again.
Routine GameServicesManager::RetryAchievement(int achievementIndex)
{
    co_await RealSeconds{kAchievementRetryDelay};
    CheckAchievement(achievementIndex);
    // Set after the check, so a player who stays signed out gets one more request and retry:
    // requests at 0 and 3 seconds, a last check at 6, then no more.
    notLoginRepeat = true;
}

void GameServicesManager::UnlockAchievement(const std::string& achievementName)
{
    if (!IsSignedIn())
        return;
    // The name is captured by value because the answer may come after the argument is gone, and
    // instance is tested because the component may be gone too.
    GameServices::Current().ReportProgress(achievementName, kCompletePercent, [achievementName](bool succeeded) {
        if (succeeded && instance)
            instance->Grant(achievementName);
    });
}

void GameServicesManager::Grant(const std::string& achievementName)
{
    DataManager& data = DataManager::Instance();
    const auto index = std::ranges::find(achievementID, achievementName) - achievementID.begin();
    // An unknown name gives an index equal to Count. A second confirmation of the same achievement
    // stops here and pays nothing.
    if (index == Achievement::Count || data.achievementSuccess[index])
        return;
    data.achievementSuccess[index] = true;
    AddSaturating(data.accumulatedThroneExp, kThroneExp[index]);
    SoundManager::Instance().SuccessSound();
    FindComponent<ThroneManager>().ResetAllThroneExpGuage();
    FindComponent<MainManager>().ResetLobbyResourceText();
}

void GameServicesManager::SaveCloud()
{
    if (RequireSignIn())
        isSaving = true;
    else
        Invoke("TrySaveCloudAgainWhenLoginFailed", kCloudRetryDelay);
}

void GameServicesManager::TrySaveCloudAgainWhenLoginFailed()
{
    // Tested before SaveCloud is called, so a failed sign-in ends after one retry instead of
    // scheduling another every 4 seconds.
    if (IsSignedIn())
        SaveCloud();
}

void GameServicesManager::LoadCloud()
{
    if (RequireSignIn())
        isSaving = false;
}

void GameServicesManager::ShowSelectUI()
{
    RequireSignIn();
}

void GameServicesManager::ExitGameByCloudLoad()
{
    SaveManager::Instance().ExitGame();
}

} // namespace qw
