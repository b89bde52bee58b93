/*
 * Drives the spawner through whole waves with stage tables rewritten to round numbers, so that the
 * count and timing of enemies can be worked out by hand. StartWave() fixes power, length and cost
 * before it starts the spawner, so changes to stage data or group weight have to come first. Mow()
 * then kills and counts arrivals while time passes. The last suite leaves this set-up behind and
 * plays opening stages in the full game with a simple aiming rule.
 */
#include "battle/scene_names.h"
#include "platform/base/content_error.h"
#include "support/enemy_test.h"
#include "tables/stage_info_manager.h"

namespace qw {
namespace {

class Waves : public EnemyTest {
protected:
    /// Kills every enemy as it comes, for that long, and counts them.
    int Mow(float seconds)
    {
        int kills = 0;
        // The condition never holds, so the wait always lasts its full time and serves to run the
        // body at every check.
        session.WaitUntil(
            [&] {
                for (SceneObject* enemy : SceneObject::FindAllTagged(Tags::kEnemy))
                    kills += enemy->Require<EnemyController>().TakeDamage(1e9f, false);
                return false;
            },
            seconds);
        return kills;
    }

    /// Starts a wave of turnips that cost 20, or `cost`, of its power of 100.
    void StartWave(float normalGroupTime, float heavyGroupTime, float cost = 20)
    {
        // Solves for the base that makes the level 0 total 100. If the base were 60 and the total
        // 75, the extra 15 would be taken off and the new base would be 85.
        stages.initWavePower = 100 - (stages.CalculateWavePowerByStageLevel(0) - stages.initWavePower);
        stages.initTotalSpawnTime = 100;
        stages.initNormalGroupSpawnTime = normalGroupTime;
        stages.initHeavyGroupSpawnTime = heavyGroupTime;
        stages.normalStageSpawnInfo[0].enemySpawnInfo = {{"turnip", 1}};
        spawner.currentEnemyCostInfo = {{"turnip", cost}};
        spawner.SpawnEnemyStart(StageType::Normal, 0, 0);
    }

    // Longer than the wave of 100 s, so a group with this interval does not come up during it.
    static constexpr float kNever = 1000;
    StageInfoManager& stages = *StageInfoManager::instance;
};

TEST_F(Waves, ThePowerIsSpentOverABatchAndTheWaveEndsWithAHeavyGroup)
{
    spawner.heavyGroupSpawnWeight = 22.5f; // Asks for 4.5 enemies, which rounds to the even 4.
    StartWave(kNever, kNever);
    // A power of 100 at a cost of 20 buys five turnips, all within the first batch.
    EXPECT_EQ(Mow(24.5f), 5);
    Mow(74);
    EXPECT_TRUE(GameManager::battleState) << "an empty field does not end the wave";
    ASSERT_TRUE(session.WaitUntil([&] { return spawner.currentWaveLeftTime <= 0; }, 5));
    // Removed without being killed, so that only the group at the end is left to decide the
    // battle.
    for (SceneObject* straggler : SceneObject::FindAllTagged(Tags::kEnemy))
        straggler->SetActive(false);
    // The clock has run out and the field is empty, but the closing group is still to come, so the
    // battle must go on.
    session.Wait(3);
    EXPECT_TRUE(GameManager::battleState);
    EXPECT_EQ(Mow(1), 4);
    EXPECT_FALSE(GameManager::battleState);
}

TEST_F(Waves, TheTrailMarksHeavyGroupsAndTheBossComesWithAWarning)
{
    stages.normalStageSpawnInfo[0].spawnBoss = true;
    stages.normalStageSpawnInfo[0].bossName = "boar";
    // Heavy groups every 30 s fit three times into 100 s, hence three marks on the trail.
    StartWave(kNever, 30);
    ASSERT_EQ(spawner.waveIconGB.size(), 3u);
    const float firstMark = spawner.waveIconGB[0]->LocalPosition().x;
    // Stops just short of the group, when the moving icon should be close to its mark. The next
    // 0.6 s must then bring several enemies at once.
    Mow(spawner.currentHeavyGroupSpawnTime - 0.2f);
    EXPECT_NEAR(spawner.trail_bossIcon->LocalPosition().x, firstMark, 5);
    EXPECT_GT(Mow(0.6f), 1);

    Mow(69);
    ASSERT_TRUE(session.WaitUntil([&] { return spawner.bossWarning->IsActive(); }, 3));
    EXPECT_EQ(InUse(*spawner.enemyObjectPooler, "boar"), 1);
    EXPECT_NEAR(spawner.trail_bossIcon->LocalPosition().x, 25, 0.01);
}

TEST_F(Waves, EnemiesOfABatchComeAfterRoughlyTheAverageDelay)
{
    // Ten turnips a batch come 2.5 s apart, give or take a tenth, in steps of half a second: 2.5 or 3.
    StartWave(kNever, kNever, 10);
    std::vector<int> arrivals;
    int frame = 0;
    session.WaitUntil(
        [&] {
            // Counts the checks as frames, 60 to a second: the gaps of 2.5 and 3 s are 150 and 180
            // frames.
            ++frame;
            for (SceneObject* enemy : SceneObject::FindAllTagged(Tags::kEnemy))
                if (enemy->Require<EnemyController>().TakeDamage(1e9f, false))
                    arrivals.push_back(frame);
            return spawner.currentWaveLeftTime <= 0;
        },
        110);
    // Guards the division below and makes the share worth judging; gaps of 2.5 to 3 s leave room
    // for over thirty arrivals in 100 s.
    ASSERT_GT(arrivals.size(), 30u);
    int shortGaps = 0;
    for (size_t i = 1; i < arrivals.size(); ++i) {
        const int gap = arrivals[i] - arrivals[i - 1];
        EXPECT_TRUE(std::abs(gap - 150) <= 1 || std::abs(gap - 180) <= 1) << gap << " frames after arrival " << i;
        // Halfway between 150 and 180, so a gap that is one frame off still falls on the right
        // side.
        shortGaps += gap < 165;
    }
    // There is one gap fewer than there are arrivals. The wide bounds only ask that both lengths
    // turn up often.
    const float shortShare = static_cast<float>(shortGaps) / static_cast<float>(arrivals.size() - 1);
    EXPECT_GT(shortShare, 0.25f);
    EXPECT_LT(shortShare, 0.75f);
}

TEST_F(Waves, EnemyKindsAreDrawnInProportionToTheirWeights)
{
    spawner.currentStageSpawnInfo.enemySpawnInfo = {{"turnip", 1}, {"boar", 2}, {"hornet", 1}};
    constexpr int kDraws = 4000;
    std::array<int, 3> drawn{};
    // The checked access throws if the draw ever returns an index beyond the three entries.
    for (int i = 0; i < kDraws; ++i)
        ++drawn.at(spawner.ReturnSelectedEnemyIndex());
    for (const auto& [index, share] : {std::pair{0, 0.25f}, {1, 0.5f}, {2, 0.25f}})
        EXPECT_NEAR(static_cast<float>(drawn[index]) / kDraws, share, 0.03f) << "entry " << index;
}

TEST_F(Waves, ADungeonIsShorterAndFiercer)
{
    stages.dungeonStageSpawnInfo = {stages.normalStageSpawnInfo[0]};
    spawner.SetStageInfo(StageType::Dungeon, 0, 10);
    // Compared exactly, so the spawner has to apply the same single factor to the same table
    // value.
    EXPECT_EQ(spawner.currentWaveTotalTime, 0.5f * stages.CalculateTotalSpawnTimeByStageLevel(10));
    EXPECT_EQ(spawner.currentWavePower, 1.28f * stages.CalculateWavePowerByStageLevel(10));
}

TEST_F(Waves, AGateLetsAMinionThroughThatWaitsForItToClose)
{
    spawner.SpawnHereticSummon("turnip", {3, 0}, 1.5f, true);
    // The field is still empty at 0.9 s. By 2.3 s the minion must be there and the gate gone, with
    // the minion idle.
    session.Wait(0.9f);
    EXPECT_EQ(SceneObject::FindTagged(Tags::kEnemy), nullptr);
    session.Wait(1.4f);
    const auto& minion = SceneObject::FindTagged(Tags::kEnemy)->Require<EnemyController>();
    EXPECT_TRUE(minion.spawnedByBoss);
    EXPECT_EQ(minion.currentAction, EnemyAction::Idle);
    EXPECT_EQ(Effects("Gate_SpawnEnemy"), 0);
}

TEST_F(Waves, DataThatWouldHangOrStarveAWaveIsRefused)
{
    spawner.enemyCostInfo.back().cost = 0;
    EXPECT_THROW(spawner.Validate(), ContentError);
    // Valid again before the next fault goes in, so the second refusal can only come from the
    // unknown name.
    spawner.enemyCostInfo.back().cost = 1;
    EXPECT_NO_THROW(spawner.Validate());
    stages.normalStageSpawnInfo[5].enemySpawnInfo[0].enemyName = "parsnip";
    EXPECT_THROW(spawner.Validate(), ContentError);
}

// A wave whose time is no multiple of the timer's step runs its clock below zero before it ends.
TEST_F(Waves, ProgressRunsFromNothingToTheWholeWave)
{
    struct Case {
        float total, left, progress;
    };
    // More time left than the total counts as 0, a clock below zero as 1, and a wave of no length
    // gives 0 instead of a division by zero. In between, 4 of 10 s left is 0.6.
    for (const Case& each : {Case{10, 10, 0}, {10, 12, 0}, {10, 4, 0.6f}, {10, 0, 1}, {10, -0.3f, 1}, {0, -1, 0}}) {
        SCOPED_TRACE(each.left);
        spawner.currentWaveTotalTime = each.total;
        spawner.currentWaveLeftTime = each.left;
        EXPECT_FLOAT_EQ(spawner.ReturnStageProgress(), each.progress);
    }
}

class OpeningStages : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(OpeningStages, AreWonWithTheFirstArrowByAimingAtTheNearestEnemy)
{
    constexpr float kReactionTime = 0.5f;
    Play("tap StartButton\nuntil GameManager.battleState == true 10");
    auto& battle = FindComponent<GameManager>();
    // The start button has already begun a wave, which must be stopped or two would run at once.
    battle.enemySpawner->StopAllCoroutinesInEnemySpawner();
    battle.enemySpawner->SpawnEnemyStart(StageType::Normal, GetParam(), GetParam());

    // Read before each wait, so after the loop it holds the wall's health from while the battle
    // was still on.
    float wall = 0;
    // The limit of 300 s keeps a battle that never ends from hanging the test; the check after the
    // loop then fails.
    for (float time = 0; GameManager::battleState && time < 300; time += kReactionTime) {
        const auto enemies = SceneObject::FindAllTagged(Tags::kEnemy);
        if (!enemies.empty()) {
            // The wall is on the left, so the smallest x is the enemy closest to it.
            const SceneObject* nearest =
                std::ranges::min(enemies, {}, [](const SceneObject* enemy) { return enemy->Position().x; });
            battle.MoveArrowShootIndicator(nearest->Require<EnemyController>().Center());
        }
        wall = battle.currentCastleHP;
        session.Wait(kReactionTime);
    }
    EXPECT_FALSE(GameManager::battleState);
    EXPECT_GT(wall, 0.3f * battle.finalMaxCastleHP);
}

// The stages before the blacksmith opens.
INSTANTIATE_TEST_SUITE_P(Levels, OpeningStages, testing::Values(0, 1));

} // namespace
} // namespace qw
