/*
 * Checks that achievements are reported to the platform's game services and pay throne experience
 * once, when the platform confirms them. The first tests play in the main scene with virtual
 * services. The last builds a bare world around a platform that refuses everything, to show how
 * sign-in requests and failures are handled.
 */
#include "core/game_services_manager.h"
#include "core/record_test.h"
#include "platform/services/game_services.h"
#include "support/world_test.h"

namespace qw {
namespace {

using GameServicesTest = RecordTest;

TEST_F(GameServicesTest, AnAchievementSignsInAndPaysOnce)
{
    GameServicesManager& services = GameServicesManager::Instance();
    services.CheckAchievement(Achievement::FirstBoss);
    // The first check finds nobody signed in, so it signs in and tries again about 3 seconds
    // later: nothing is paid at 2.9 seconds, and 2500 by 3.2.
    RunSeconds(2.9);
    EXPECT_EQ(Data().accumulatedThroneExp, 0);
    RunSeconds(0.3);
    EXPECT_EQ(Data().accumulatedThroneExp, 2500);

    // The last two are both reported before either is confirmed.
    for (const int index : {-1, 5, 0, 4, 4})
        services.CheckAchievement(index);
    services.UnlockAchievement("no such thing");
    RunSeconds(0.1);
    // The indexes -1 and 5 lie outside the five achievements, and 0 is already paid. The 4 counts
    // once although reported twice, so 2500 + 10000 = 12500.
    EXPECT_EQ(Data().accumulatedThroneExp, 12500);
    EXPECT_THAT(Data().achievementSuccess, testing::ElementsAre(true, false, false, false, true));
}

TEST_F(GameServicesTest, TheRetryDoesNotWaitForAStoppedClock)
{
    // Game time stands still from here on, so the retry has to count real time.
    Calendar().TimeScaleStopController();
    GameServicesManager::Instance().CheckAchievement(Achievement::FleshWall);
    RunSeconds(3.2);
    EXPECT_TRUE(Data().achievementSuccess[Achievement::FleshWall]);
    EXPECT_EQ(Data().accumulatedThroneExp, 10000);
}

// A sign-in request is counted and never answered, and a progress report fails at once. A test
// signs the player in by setting the flag.
struct UnhelpfulServices : GameServices {
    bool IsSignedIn() const override { return signedIn; }
    void SignIn(Completion) override { ++signInRequests; }
    void ReportScore(int64_t score, const std::string&, Completion) override { scores.push_back(score); }
    void ReportProgress(const std::string&, double, Completion completion) override { completion(false); }

    bool signedIn = false;
    int signInRequests = 0;
    std::vector<int64_t> scores;
};

using UnhelpfulServicesTest = WorldTest;

TEST_F(UnhelpfulServicesTest, ThePlayerIsAskedTwiceAndAFailedReportPaysNothing)
{
    // The services are in place before the components that use them are created.
    auto& platform = world.Provide<GameServices>(std::make_unique<UnhelpfulServices>());
    world.Provide<Device>(std::make_unique<VirtualDevice>());
    auto& data = SceneObject::Create("Record").Add<DataManager>();
    auto& services = SceneObject::Create("Services").Add<GameServicesManager>();

    for (int deaths = 0; deaths < 2; ++deaths) {
        services.CheckAchievement(Achievement::FirstBoss);
        RunSeconds(10);
        // Both requests belong to the first round. The second round adds none.
        EXPECT_EQ(platform.signInRequests, 2);
    }
    services.PostRankScoreToLeaderBoard();
    platform.signedIn = true;
    services.PostRankScoreToLeaderBoard();
    // The score posted while signed out was dropped, not kept for later.
    EXPECT_THAT(platform.scores, testing::ElementsAre(1));
    services.CheckAchievement(Achievement::FirstBoss);
    EXPECT_FALSE(data.achievementSuccess[Achievement::FirstBoss]);
}

} // namespace
} // namespace qw
