/*
 * Fights the bosses in a live battle and checks their entrance, minions, skills, movement, rewards
 * and fall. Bosses arrive either through the spawner by CallBoss, for whole battles, or through
 * Place, for one behavior at a chosen spot. Strength is read mostly as wall damage, so tests
 * refill the wall before they measure and kill minions whose hits would blur the result. Time
 * passes only while the session waits, and many wait conditions also act at each check, for
 * example by killing minions or refilling the wall.
 */
#include "battle/arrow_controller.h"
#include "battle/barricade.h"
#include "core/data_manager.h"
#include "core/game_services_manager.h"
#include "enemies/bosses/flesh_wall.h"
#include "enemies/bosses/war_machine.h"
#include "platform/content/content_library.h"
#include "platform/physics/body.h"
#include "platform/ui/text.h"
#include "skills/skill_button_controller.h"
#include "skills/skill_manager.h"
#include "support/enemy_test.h"
#include "support/perk_setup.h"
#include "tables/arrow_info.h"

#include <set>

namespace qw {
namespace {

using enum EnemyAction;

constexpr float kOverkill = 1e9f;

class BossTest : public EnemyTest {
protected:
    BossTest()
    {
        // The archers hold their fire, so a boss is hurt only by what a test does; a test that
        // wants them shooting turns this on again.
        battle.shootable = false;
        GameServicesManager::Instance().LoginGameServices();
    }

    // The list is a snapshot: enemies that appear later are missing from it, so callers ask again
    // at each check.
    static std::vector<EnemyController*> Enemies()
    {
        std::vector<EnemyController*> enemies;
        for (SceneObject* object : SceneObject::FindAllTagged("Enemy"))
            enemies.push_back(&object->Require<EnemyController>());
        return enemies;
    }

    static int Minions() { return static_cast<int>(std::ranges::count_if(Enemies(), &EnemyController::spawnedByBoss)); }

    static void KillAllButTheBoss()
    {
        // Each minion gets a single blow, which armor may absorb. Callers that need the field
        // empty run this at every check, so the next blow finishes what is left.
        for (EnemyController* enemy : Enemies())
            if (!enemy->isBoss)
                enemy->TakeDamage(kOverkill, false);
    }

    static void Kill(EnemyController& enemy)
    {
        enemy.TakeDamage(kOverkill, false); // This one may only break its armor.
        enemy.TakeDamage(kOverkill, false);
    }

    /// Kills the boss and whatever is with it until the battle is won.
    bool Wins(EnemyController& boss, float seconds = 20)
    {
        return session.WaitUntil(
            [&] {
                KillAllButTheBoss();
                // The boss may be gone while its minions still keep the battle open, so it is
                // struck only while in play.
                if (boss.IsInPlay())
                    Kill(boss);
                return !GameManager::battleState;
            },
            seconds);
    }

    /// Runs a wave that has no time left, so that only its boss comes.
    EnemyController& CallBoss(const std::string& name)
    {
        spawner.SpawnEnemyStart(StageType::Normal, 0, 0);
        spawner.currentStageSpawnInfo.spawnBoss = true;
        spawner.currentStageSpawnInfo.bossName = name;
        spawner.currentWaveLeftTime = 0;
        // A throw ends the test here because the fatal assertions of GoogleTest return without a
        // value, which a function returning a reference cannot do.
        if (!session.WaitUntil([] { return !Enemies().empty() && Enemies().front()->IsInPlay(); }, 5))
            throw std::runtime_error(name + " did not come");
        return *Enemies().front();
    }

    /// The spawn point at whose height it stands.
    int LaneOf(const EnemyController& enemy) const
    {
        // Only height counts, since enemies walk away from their spawn point sideways. With points
        // at heights 2, 0 and -2, an enemy at -0.7 gets index 1.
        const auto& lanes = spawner.spawnPos;
        const auto nearest = std::ranges::min_element(
            lanes, {}, [&](const SceneObject* lane) { return std::abs(lane->Position().y - enemy.Position().y); });
        return static_cast<int>(nearest - lanes.begin());
    }

    bool Reaches(const EnemyController& enemy, EnemyAction action, float seconds)
    {
        return session.WaitUntil([&] { return enemy.currentAction == action; }, seconds);
    }
};

struct BossCase {
    std::string name;
    // Actions that must each be seen at least once before the boss may fall.
    std::vector<EnemyAction> skills;
    /// The size and the time of the first group that it calls by the clock, if it does.
    int minions = 0;
    float minionTime = 0;
    /// The spawn points of that group, counted from its highest one, which is the first point when `fromTheTop`.
    std::vector<int> lanes = {};
    bool fromTheTop = false;
    // Checked in addition to FirstBoss, which every boss must bring.
    int achievement = Achievement::FirstBoss;
    // Its minions are left alive, as the wall would otherwise take no damage and the wait could
    // not end.
    bool hurtsOnlyThroughMinions = false;
};

// GoogleTest finds this overload by its name and prints the boss in failure messages instead of
// the raw bytes of the struct.
void PrintTo(const BossCase& boss, std::ostream* out)
{
    *out << boss.name;
}

// Abomination, for example, must use both skills and call 3 minions after 5 seconds, each two
// spawn points below the one before.
const BossCase kBosses[] = {
    {"Abomination", {Skill1, Skill2}, 3, 5, {0, 2, 4}},
    {"Cthulhu", {Skill1}, 1, 3},
    {"FleshWall", {}, 0, 0, {}, false, Achievement::FleshWall, true},
    {"HellMarine", {Skill1, Skill2}, 5, 5, {0, 1, 3, 5, 6}},
    {"MachineFortress", {Skill1, Skill2}},
    {"WarMachine", {Skill1, Skill2}, 2, 5, {0, 3}, false, Achievement::WarMachine},
    {"CarrotMaster", {}, 1, 5, {0}, true},
    {"Demolisher", {Skill1}, 2, 5, {0, 2}},
    {"EvilTwin", {Skill1}, 5, 6, {0, 1, 2, 3, 4}},
    {"HereticLord", {Skill1, Skill2}},
    {"Madman", {}, 3, 5, {0, 1, 2}},
    {"MechWorm", {Skill1, Skill2}},
    {"Ronin", {Skill1, Skill2}, 3, 5, {0, 1, 2}},
    {"Sentinel", {Skill1}, 5, 4, {0, 1, 2, 3, 4}},
    {"Smithy", {Skill1, Skill2}},
    {"SlimeQueen", {Skill1}, 0, 0, {}, false, Achievement::SlimeQueen},
};

class EveryBoss : public BossTest, public testing::WithParamInterface<BossCase> {};

TEST_P(EveryBoss, EntersFightsAndFalls)
{
    const BossCase& expected = GetParam();
    EnemyController& boss = CallBoss(expected.name);
    ASSERT_TRUE(boss.isBoss);
    EXPECT_TRUE(spawner.bossWarning->IsActive());

    if (expected.minions > 0) {
        // A group due at 5 seconds must be absent at 4.8 and complete at 5.2, which pins both its
        // time and its size.
        session.Wait(expected.minionTime - 0.2f);
        EXPECT_EQ(Minions(), 0);
        session.Wait(0.4f);
        ASSERT_EQ(Minions(), expected.minions);
    }
    if (!expected.lanes.empty()) {
        std::vector<int> lanes;
        for (const EnemyController* minion : Enemies())
            if (minion->spawnedByBoss)
                lanes.push_back(LaneOf(*minion));
        std::ranges::sort(lanes);
        // Groups may start at different heights, so points 1, 3 and 5 become 0, 2 and 4. With
        // fromTheTop nothing is subtracted, and the first minion must stand at point 0 itself.
        const int top = expected.fromTheTop ? 0 : lanes.front();
        for (int& lane : lanes)
            lane -= top;
        EXPECT_EQ(lanes, expected.lanes);
    }

    std::set<EnemyAction> unused(expected.skills.begin(), expected.skills.end());
    // Each check strikes the action of the moment off the list. Wall damage is required too, so a
    // boss that shows its skills but hurts nothing does not pass.
    const auto hasShownAll = [&] {
        if (!expected.hurtsOnlyThroughMinions)
            KillAllButTheBoss();
        unused.erase(boss.currentAction);
        return unused.empty() && WallDamage() > 0;
    };
    EXPECT_TRUE(session.WaitUntil(hasShownAll, 600)) << unused.size() << " skills unused, wall " << WallDamage();

    ASSERT_TRUE(Wins(boss));
    session.Wait(5);
    EXPECT_EQ(DataManager::Instance().currentStage, 1);
    EXPECT_TRUE(DataManager::Instance().achievementSuccess[Achievement::FirstBoss]);
    EXPECT_TRUE(DataManager::Instance().achievementSuccess[expected.achievement]);

    const float throneExp = DataManager::Instance().accumulatedThroneExp;
    // Without a gain from the first win, the comparison after the second one would hold even if
    // nothing were ever paid.
    EXPECT_GT(throneExp, 0);
    Play("tap ResultBackButton\nwait 2\ntap StartButton\nuntil GameManager.battleState == true 5");
    EnemyController& again = CallBoss(expected.name);
    // The comma runs Kill at every check and leaves only the second part as the condition.
    ASSERT_TRUE(session.WaitUntil([&] { return Kill(again), !again.IsInPlay(); }, 20));
    session.Wait(5);
    EXPECT_EQ(DataManager::Instance().accumulatedThroneExp, throneExp) << "an achievement pays once";
}

TEST_P(EveryBoss, OutlastsEveryPerkAndSkillAndFightsOn)
{
    constexpr float kHp = 1e6f;
    constexpr int kHitsPerPerk = 30;
    EnemyController& boss = CallBoss(GetParam().name);
    session.Wait(5);
    // A million hit points keep the boss alive through all the hits below, so any loss can be
    // measured.
    boss.currentHp = boss.finalMaxHp = kHp;
    const auto fight = [&](float seconds) {
        // The condition is never true, so this waits out the full time while it refills the wall,
        // which keeps the battle from being lost meanwhile.
        session.WaitUntil([&] { return battle.currentCastleHP = kWallHp, false; }, seconds);
        // A fatal assertion in a lambda leaves only the lambda, so callers wrap fight in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(boss.IsInPlay());
        ASSERT_EQ(boss.Require<Body>().bodyType, BodyType::Kinematic) << "holes leave bosses alone";
        ASSERT_GT(boss.Center().x, battle.castleWallFrontVector.x);
    };

    for (int perk = 0; perk < static_cast<int>(PerkId::Count); ++perk) {
        SCOPED_TRACE(testing::Message() << "perk " << perk);
        GiveOnlyPerk(battle.playerArrowInfo[kMainArcher], static_cast<PerkId>(perk), 8);
        // Armor is added in, so a hit that it absorbs completely still counts as damage.
        const float before = boss.currentHp + boss.currentArmor;
        // Its minions and limbs take their share too.
        for (EnemyController* enemy : Enemies()) {
            for (int hit = 0; hit < kHitsPerPerk && enemy->IsActive(); ++hit) {
                battle.ShootingMainArrow(kMainArcher);
                // The arrow is set on its target and its trigger called by hand, so the perk takes
                // effect without depending on flight or aim.
                battle.mainArrowControllerSample->SetPosition(enemy->Center());
                battle.mainArrowControllerSample->OnTriggerEnter(*enemy->softBoxCollider);
            }
        }
        EXPECT_LT(boss.currentHp + boss.currentArmor, before);
        ASSERT_NO_FATAL_FAILURE(fight(0.3f));
    }
    for (int skill = 0; skill < SkillId::Count; ++skill) {
        SCOPED_TRACE(testing::Message() << "skill " << skill);
        // The target has to be set before the skill starts, so that it is aimed at where the boss
        // stands now.
        battle.skillManager->currentTargetPos = boss.Position();
        battle.skillManager->ActivateSkill(skill, kMainArcher);
        ASSERT_NO_FATAL_FAILURE(fight(1.5f));
    }

    // With no skill running any more, 20 seconds must be enough for stun, frost, weakness and glue
    // to wear off and for the attack speed to return.
    battle.skillManager->StopSkillManagerAllCoroutines();
    ASSERT_NO_FATAL_FAILURE(fight(20));
    EXPECT_FALSE(boss.stunningState || boss.frostTimerOn || boss.weakTimerOn || boss.glueState > 0);
    EXPECT_NEAR(boss.currentAttackSpeed, boss.finalAttackSpeed, 0.01f);
    // The wall was kept full until now, so damage here shows that the boss still fights after all
    // it has taken.
    EXPECT_TRUE(session.WaitUntil([&] { return WallDamage() > 0; }, 300)) << "it is stuck";
}

// The archers shoot at it with one perk after another and cast each skill from its button, as a player does.
TEST_P(EveryBoss, TakesEveryPerkAndSkillFromTheArchersAndThenFalls)
{
    EnemyController& boss = CallBoss(GetParam().name);
    session.Wait(0.1f);
    constexpr float kEndless = 1e7f;
    boss.finalMaxHp = kEndless;

    // This also lifts the ban on shooting that the fixture sets.
    DataManager::Instance().autoShoot = battle.special_mainArcherAutoAim = battle.shootable = true;
    battle.ShootArrow();
    float dealt = 0;
    for (int id = 0; id < SkillId::Count; ++id) {
        battle.playerArrowInfo[kMainArcher].arrowPerk = {{id, id, id}, {5, 5, 5}};
        battle.currentCastleHP = kWallHp;
        battle.currentManaCount = 1;
        // Hit points are refilled for each skill, so the boss outlives the loop and dealt sums the
        // loss of each round separately.
        boss.currentHp = kEndless;
        // Only a sliver of armor stays, or it would swallow the damage before currentHp shows any.
        boss.currentArmor = std::min(boss.currentArmor, 1.0f);
        SkillButtonController& button = *battle.skillButtonControllers[kMainArcher];
        button.buttonSkillID = id;
        button.currentSkillCooltime = 0;
        Play(fmt::format("wait 0.3\ndrag SkillButton2 {} 0\nwait 3", std::clamp(boss.Position().x, -4.0f, 8.0f)));
        EXPECT_LT(battle.currentManaCount, 1) << "skill " << id << " was not cast";
        dealt += kEndless - boss.currentHp;
    }
    EXPECT_GT(dealt, 0);

    EXPECT_TRUE(Wins(boss, 30));
    EXPECT_EQ(DataManager::Instance().currentStage, 1);
}

// The boss name becomes the end of the test name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(, EveryBoss, testing::ValuesIn(kBosses), [](const auto& info) { return info.param.name; });

TEST_F(BossTest, WorldBossSkillsLandWithTheirOwnStrength)
{
    const struct {
        const char* boss;
        EnemyAction skill;
        float timesItsDamage, tolerance;
    } cases[] = {
        {"Abomination", Skill1, 9, 1.2f}, // 4.5 a second, paid in quarters.
        {"Cthulhu", Skill1, 40, 0.1f},           {"HellMarine", Skill1, 4.5f, 0.1f}, {"HellMarine", Skill2, 3.5f, 0.1f},
        {"MachineFortress", Skill2, 3.5f, 0.1f}, {"WarMachine", Skill1, 3, 0.1f},    {"WarMachine", Skill2, 3, 0.1f},
    };
    for (const auto& [name, skill, times, tolerance] : cases) {
        SCOPED_TRACE(name);
        battle.currentCastleHP = kWallHp;
        EnemyController& boss = Place(name, {4.5f, -2});
        boss.findingEnemyResult = SearchResult::Nothing;
        boss.SwitchTo(skill);
        // It stops when the skill is over, and what it has fired flies on.
        static_cast<WorldBossEnemy&>(boss).skillProbabilty = 1;
        session.WaitUntil([&] { return KillAllButTheBoss(), boss.currentAction != skill; }, 10);
        // The boss dies before the last shots land, so it cannot start another attack that would
        // add to the sum.
        Kill(boss);
        session.Wait(2);
        // Dividing by the boss's own damage gives the multiple: 450 lost at a damage of 100 is
        // 4.5.
        EXPECT_NEAR(WallDamage() / boss.finalDamage, times, tolerance);
    }
}

TEST_F(BossTest, TheBossBarCountsArmorAndHitPointsAndStaysAtZero)
{
    auto& boss = static_cast<WorldBossEnemy&>(Place("WarMachine"));
    EXPECT_FALSE(battle.minimapTrailGB->IsActive());
    EXPECT_EQ(boss.worldbossNameText->text, "General Weathercock");
    boss.currentHp = boss.finalMaxHp = 20'000;
    boss.currentArmor = boss.finalMaxArmor = 5'000;
    boss.TakeDamage(1'000, false);
    // The bar adds both pools: 20,000 and 5,000 less 1,000 leave 24,000. The blows of Kill go far
    // beyond that, yet the text must stop at 0.
    EXPECT_EQ(boss.worldbossHPText->text, "24000/25000");
    Kill(boss);
    EXPECT_EQ(boss.worldbossHPText->text, "0/25000");
    EXPECT_TRUE(battle.worldbossHPSet->IsActive());
}

TEST_F(BossTest, PlatesFallByQuartersEvenWhenTheArmorStartsLow)
{
    auto& boss = static_cast<WarMachine&>(Place("WarMachine"));
    const auto plates = [&] {
        return std::ranges::count_if(boss.warMachineArmorGB, [](SceneObject* plate) { return plate->IsActive(); });
    };
    boss.currentArmor = boss.finalMaxArmor = 1000;
    for (int standing = 4; standing > 0; --standing) {
        // Each plate stands for 250 of the 1,000 armor. At 751 all four still stand, and one more
        // point brings 750 and takes the first.
        boss.DecideTakeDamageToArmor(249);
        EXPECT_EQ(plates(), standing);
        boss.DecideTakeDamageToArmor(1);
        EXPECT_EQ(plates(), standing - 1);
    }
    EXPECT_EQ(boss.currentHp, boss.finalMaxHp);
    for (int choice = 0; choice < 40; ++choice) {
        boss.ChooseAction();
        EXPECT_NE(boss.currentAction, Skill1) << "the gun went with its plate";
    }
    const auto boltsOfOneSkill = [&] {
        // Bolts of an earlier skill may still be flying, so only the increase is counted.
        const int before = InUse(*battle.enemyBulletObjectPooler, boss.skill2ProjectileName);
        boss.SkillAction(1);
        session.Wait(0.1f);
        return InUse(*battle.enemyBulletObjectPooler, boss.skill2ProjectileName) - before;
    };
    EXPECT_EQ(boltsOfOneSkill(), 1) << "the second bolt went with its plate";

    Kill(boss);
    // The pool hands back the same object, so plates lost in its former life must be put back.
    ASSERT_EQ(&Place("WarMachine"), &boss);
    EXPECT_EQ(plates(), 4);
    // Four plates stand although the armor starts at 70 percent. The blow leaves 40 percent,
    // between one and two quarters, so two plates must go at once.
    boss.currentArmor = 0.7f * boss.finalMaxArmor;
    boss.DecideTakeDamageToArmor(0.3f * boss.finalMaxArmor);
    EXPECT_EQ(plates(), 2);
    EXPECT_EQ(boltsOfOneSkill(), 2);
}

TEST_F(BossTest, ABossWithdrawsAfterTwoToSixAttacks)
{
    EnemyController& boss = Place("Abomination", {-4, -2});
    std::set<int> lengths;
    for (int bout = 0; bout < 20; ++bout) {
        boss.SetPosition({-5, -2});
        boss.SwitchTo(Move);
        session.Wait(0.2f);
        ASSERT_EQ(boss.currentAction, Attack);
        battle.currentCastleHP = kWallHp;
        ASSERT_TRUE(session.WaitUntil([&] { return KillAllButTheBoss(), boss.currentAction == Withdraw; }, 20));
        // Wall damage divided by the damage of one attack gives the number of attacks in the bout,
        // and rounding removes float error.
        lengths.insert(static_cast<int>(std::lround(WallDamage() / boss.finalDamage)));
    }
    EXPECT_EQ(*lengths.begin(), 2);
    // Twenty bouts need not happen to include the longest one, so a maximum of 4 or 5 passes as
    // well, but never more than 6.
    EXPECT_THAT(*lengths.rbegin(), testing::AllOf(testing::Ge(4), testing::Le(6)));
}

TEST_F(BossTest, AStreakHoldsOneToFourSkills)
{
    auto& boss = static_cast<WorldBossEnemy&>(Place("Abomination"));
    std::set<int> lengths;
    for (int streak = 0; streak < 200; ++streak) {
        int skills = 0;
        // Actions are chosen but not played out, and Move ends the streak. Two Moves in a row
        // would enter a length of 0 and fail the check below.
        for (boss.ChooseAction(); boss.currentAction != Move; boss.ChooseAction())
            ++skills;
        lengths.insert(skills);
    }
    EXPECT_THAT(lengths, testing::ElementsAre(1, 2, 3, 4));
}

TEST_F(BossTest, ABarricadeStopsABossOrFallsAtTheEntranceOfADemolisher)
{
    const Markup markup = Markup::Parse(R"(
        <Barricade tag="Summon" layer="PlayerObject" wall="true" basicHP="500" basicArmor="500">
            <BoxCollider size="0.5 2"/>
            <SpriteRenderer name="Body" sprite="kit/white"/>
        </Barricade>)",
                                        "test.xml");
    auto& barricade = ContentLibrary::Current().Compile(markup).Instantiate({0, -2}, 0).Require<Barricade>();
    barricade.OnObjectSpawn();

    EnemyController& blocked = Place("WarMachine", {6, -2});
    EXPECT_TRUE(session.WaitUntil([&] { return barricade.currentArmor < 500; }, 4)) << "its beam reaches down";
    blocked.SetPosition({1, -2});
    EXPECT_TRUE(Reaches(blocked, Idle, 0.1f));
    ASSERT_TRUE(barricade.IsActive());

    const Handle<Barricade> standing = &barricade;
    Place("MachineFortress");
    // The handle is tested before use, since the fallen barricade may no longer exist.
    EXPECT_FALSE(standing && standing->IsActive());
}

TEST_F(BossTest, AChargeCutShortLeavesTheBossItsRange)
{
    EnemyController& boss = Place("HellMarine", {4, -2});
    boss.SwitchTo(Skill1);
    session.Wait(0.2f);
    boss.ActivateStunningState(0.5f);
    ASSERT_TRUE(Reaches(boss, Attack, 20));
    // A boss that lost its range would attack from right at the wall; this one must stop on the
    // right half.
    EXPECT_GT(boss.Position().x, 0);
}

TEST_F(BossTest, AChargeEndsInALongWithdrawAndTheNextIdleShortensItAgain)
{
    auto& boss = static_cast<WorldBossEnemy&>(Place("HellMarine", {2, -2}));
    boss.withdrawProbabilty = 0.6f;
    boss.SwitchTo(Skill1);
    ASSERT_TRUE(Reaches(boss, Withdraw, 5));
    // The charge widens the retreat to 9 and clears the chance of another; Idle must bring the
    // width back to 3, or later retreats would stay long.
    EXPECT_EQ(boss.withdrawXSize, 9);
    EXPECT_EQ(boss.withdrawProbabilty, 0);
    ASSERT_TRUE(Reaches(boss, Idle, 20));
    EXPECT_EQ(boss.withdrawXSize, 3);
}

TEST_F(BossTest, TheHedgeFeedsOnAfterAStunAndItsLeafIsUntouchable)
{
    auto& boss = static_cast<FleshWall&>(Place("FleshWall"));
    session.Wait(1);
    boss.ActivateStunningState(0.5f);
    ASSERT_TRUE(Reaches(boss, Attack, 10));
    ASSERT_TRUE(Reaches(boss, Idle, 2));
    EXPECT_EQ(Minions(), 2);

    auto& leaf = *boss.armGB->GetInChildren<EnemyController>();
    ASSERT_TRUE(session.WaitUntil([&] { return leaf.IsActive(); }, 10));
    const Vec2 place = leaf.Object().LocalPosition();
    EXPECT_FALSE(leaf.TakeDamage(kOverkill, true));
    leaf.ActivateBurnedState(10);
    leaf.ActivateStunningState(1);
    leaf.ActivateKnockback(2, true);
    EnemyController::ActivateBuffSkill(BuffType::Defense, 1, 5);
    // Half a second is shorter than the burn and the stun asked for, so either would still be
    // active if the leaf had accepted it.
    session.Wait(0.5f);
    EXPECT_FALSE(leaf.burnedState || leaf.stunningState || leaf.defenseBuffState);
    EXPECT_EQ(leaf.Object().LocalPosition(), place);
    EXPECT_TRUE(session.WaitUntil([&] { return !leaf.IsActive(); }, 4));
    EXPECT_TRUE(session.WaitUntil([&] { return leaf.IsActive(); }, 6)) << "it swings again";

    // Waiting first for no pods and then for one makes sure that the pod has just been thrown and
    // is still in flight when the boss dies.
    ASSERT_TRUE(session.WaitUntil([&] { return Effects("hedge-pod") == 0; }, 5));
    ASSERT_TRUE(session.WaitUntil([&] { return Effects("hedge-pod") > 0; }, 20));
    KillAllButTheBoss();
    Kill(boss);
    EXPECT_FALSE(boss.armGB->IsActive());
    session.Wait(0.6f);
    EXPECT_EQ(Minions(), 1) << "a pod in flight still hatches";
}

TEST_F(BossTest, ACarrotCanBeHitOnlyAboveGround)
{
    EnemyController& carrot = Place("CarrotWall");
    // The physics query sees what an arrow could hit, so a buried carrot must be missing from it
    // even though its object is active.
    const auto canBeHit = [&] { return !Physics::OverlapPoint(carrot.Center(), LayerMask::Of("EnemyObject")).empty(); };
    for (int trip = 0; trip < 3; ++trip) {
        session.Wait(2);
        EXPECT_FALSE(canBeHit());
        ASSERT_TRUE(Reaches(carrot, Idle, 3));
        EXPECT_TRUE(canBeHit());
        ASSERT_TRUE(Reaches(carrot, Move, 7)) << "three shots at most";
    }
    EXPECT_GT(WallDamage(), 0);
}

TEST_F(BossTest, TheBroodHurtsTheWallFromWhereItRises)
{
    for (const auto& [name, x] : {std::pair{"gloom-eel", -5.7f}, {"gloom-eel", -6.3f}, {"gloom-polyp", 2.5f}}) {
        battle.currentCastleHP = kWallHp;
        EnemyController& minion = Place(name, {x, 0});
        EXPECT_TRUE(session.WaitUntil([&] { return WallDamage() > 0; }, 5)) << name << " at " << x;
        // The position must be exactly the one given, which proves that the minion reaches the
        // wall without walking.
        EXPECT_EQ(minion.Position().x, x);
        Kill(minion);
    }
}

} // namespace
} // namespace qw
