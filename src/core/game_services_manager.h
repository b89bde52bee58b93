#pragma once

#include "core/record_indexes.h"
#include "platform/scene/component.h"

#include <array>
#include <string>

namespace qw {

/// The game's side of the device's player account: the leaderboard of stages reached, and five achievements that each
/// pay throne experience once. It signs in only when one of them is first needed. The cloud buttons sign in, but no
/// save data goes to the service.
class GameServicesManager : public Component {
    QW_COMPONENT(GameServicesManager, Component)

    static inline Handle<GameServicesManager> instance;
    static GameServicesManager& Instance() { return *instance; }

    void LoginGameServices();
    void PostRankScoreToLeaderBoard();
    /// Reports an `Achievement` that has not been granted yet, signing in first if need be.
    void CheckAchievement(int achievementIndex);
    /// Reports again each achievement that the record has earned and that the service has not yet confirmed, for one
    /// that was asked for just before a quit.
    void CheckDueAchievements();
    void UnlockAchievement(const std::string& achievementName);

    void SaveCloud();
    void TrySaveCloudAgainWhenLoginFailed();
    void LoadCloud();
    void ShowSelectUI();
    void ExitGameByCloudLoad();

    void OnCreate() override;

    std::string leaderboardID;
    std::array<std::string, Achievement::Count> achievementID;

    bool isSaving = false;
    /// The player has been asked to sign in for an achievement, and is not asked again in this run.
    bool notLoginRepeat = false;

private:
    /// Whether the player is signed in. If not, asks for it.
    bool RequireSignIn();
    Routine RetryAchievement(int achievementIndex);
    void Grant(const std::string& achievementName);
};

} // namespace qw
