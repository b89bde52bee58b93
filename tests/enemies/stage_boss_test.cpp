/*
 * Sets bosses on single skills against the wall and measures the damage in blows, that is, wall
 * damage divided by the boss's own finalDamage. The expected counts thus hold whatever the damage
 * tables say. Spawned helpers are counted in the enemy pool, and the last test only reads the
 * stage table.
 */
#include "support/enemy_test.h"
#include "tables/stage_info_manager.h"

namespace qw {
namespace {

using StageBosses = EnemyTest;

TEST_F(StageBosses, EachSkillDoesItsOwnWork)
{
    struct Case {
        const char* boss;
        EnemyAction skill;
        /// Long enough for the skill, and too short for what follows it.
        float seconds;
        /// What the wall takes, in plain blows.
        float blows;
        const char* minion = "turnip";
        int fewest = 0, most = 0;
    };
    using enum EnemyAction;
    // Cases that name no minion keep the range 0 to 0 and so expect no turnip. The blows may be
    // off by 15 percent: 6 allows 5.1 to 6.9, and 0 allows no damage at all.
    const Case cases[] = {
        {"Demolisher", Skill1, 2.9f, 6},
        {"EvilTwin", Skill1, 2.4f, 8},
        {"Smithy", Skill2, 1.5f, 2},
        {"Smithy", Skill1, 1.5f, 0, "chick", 4, 5},
        {"SlimeQueen", Skill1, 2, 0, "slime", 4, 6},
        {"HereticLord", Skill2, 3, 0, "Heretic", 2, 2},
        {"MechWorm", Skill2, 2, 0, "tin-trooper", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boss);
        EnemyController* boss = spawner.SpawnEnemyAt(c.boss, {1.5f, -2});
        boss->initAction = c.skill;
        session.Wait(c.seconds);
        EXPECT_THAT(InUse(*spawner.enemyObjectPooler, c.minion),
                    testing::AllOf(testing::Ge(c.fewest), testing::Le(c.most)));
        const float blow = boss->finalDamage;
        for (SceneObject* enemy : SceneObject::FindAllTagged("Enemy"))
            enemy->SetActive(false);
        session.Wait(2); // Its last shot lands.
        // A beam's ticks need not fit its time exactly.
        EXPECT_NEAR(WallDamage() / blow, c.blows, 0.15f * c.blows);
        // The wall is whole again, so the next case's damage starts from zero.
        battle.currentCastleHP = kWallHp;
    }
}

TEST_F(StageBosses, RoninsChargeEndsInAFourfoldBlow)
{
    EnemyController& ronin = Place("Ronin", {2, -2});
    ronin.SwitchTo(EnemyAction::Skill1);
    // The wait ends at the first damage, so later blows are not added to the charge's.
    ASSERT_TRUE(session.WaitUntil([&] { return WallDamage() > 0; }, 2));
    EXPECT_NEAR(WallDamage(), 4 * ronin.finalDamage, 0.01f);
}

TEST_F(StageBosses, TheMainRoadHasABossAtEveryTenthStage)
{
    const auto& stages = StageInfoManager::instance->normalStageSpawnInfo;
    for (size_t index = 9; index < stages.size(); index += 10)
        EXPECT_TRUE(stages[index].spawnBoss) << "stage " << index + 1;
}

} // namespace
} // namespace qw
