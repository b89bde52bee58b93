/*
 * Puts each listed boss through a round of perks and skills in a running battle, then has it
 * killed to see the stage won. In each round the archers shoot by themselves while a scripted drag
 * casts one skill, and the hit points lost are added up before the next refill.
 */
#include "core/data_manager.h"
#include "skills/skill_button_controller.h"
#include "support/enemy_test.h"
#include "tables/arrow_info.h"

namespace qw {
namespace {

class Onslaught : public EnemyTest, public testing::WithParamInterface<std::string> {};

// The perks and skills reach for a target's collider, body and sprites, which bosses and their parts use in odd ways.
TEST_P(Onslaught, ABossTakesEveryPerkAndSkillAndThenFalls)
{
    spawner.SpawnEnemyStart(StageType::Normal, 0, 0);
    spawner.currentStageSpawnInfo.spawnBoss = true;
    spawner.currentStageSpawnInfo.bossName = GetParam();
    // With no wave time left only the boss comes, so the first object tagged Enemy is the boss.
    spawner.currentWaveLeftTime = 0;
    Play("until tagged:Enemy > 0 10\nwait 0.1");
    EnemyController& boss = SceneObject::FindTagged("Enemy")->Require<EnemyController>();
    constexpr float kEndless = 1e7f;
    boss.finalMaxHp = kEndless;

    DataManager::Instance().autoShoot = battle.special_mainArcherAutoAim = true;
    battle.ShootArrow();
    float dealt = 0;
    for (int id = 0; id < SkillId::Count; ++id) {
        battle.playerArrowInfo[kMainArcher].arrowPerk = {{id, id, id}, {5, 5, 5}};
        battle.currentCastleHP = kWallHp;
        battle.currentManaCount = 1;
        boss.currentHp = kEndless;
        // Armor takes damage before hit points do, so at most 1 point is left to keep the loss
        // visible in currentHp.
        boss.currentArmor = std::min(boss.currentArmor, 1.0f);
        SkillButtonController& button = *battle.skillButtonControllers[kMainArcher];
        button.buttonSkillID = id;
        button.currentSkillCooltime = 0;
        // The drag stays between -4 and 8: a boss at 9.5 is aimed at as if it stood at 8.
        Play(fmt::format("wait 0.3\ndrag SkillButton2 {} 0\nwait 3", std::clamp(boss.Position().x, -4.0f, 8.0f)));
        EXPECT_LT(battle.currentManaCount, 1) << "skill " << id << " was not cast";
        dealt += kEndless - boss.currentHp;
    }
    EXPECT_GT(dealt, 0);

    // Blows repeat at each check because one may only break armor and enemies can still appear.
    EXPECT_TRUE(session.WaitUntil(
        [] {
            for (SceneObject* enemy : SceneObject::FindAllTagged("Enemy"))
                enemy->Require<EnemyController>().TakeDamage(1e9f, false);
            return !GameManager::battleState;
        },
        30));
    EXPECT_EQ(DataManager::Instance().currentStage, 1);
}

INSTANTIATE_TEST_SUITE_P(Bosses, Onslaught,
                         testing::Values("Abomination", "Cthulhu", "FleshWall", "HellMarine", "MachineFortress",
                                         "WarMachine", "CarrotMaster", "Demolisher", "EvilTwin", "HereticLord",
                                         "Madman", "MechWorm", "Ronin", "Sentinel", "Smithy", "SlimeQueen"),
                         [](const auto& boss) { return boss.param; });

} // namespace
} // namespace qw
