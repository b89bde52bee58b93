/*
 * Checks how a single enemy is rated for its stage, takes hits, shows damage, carries timed states
 * and returns from its pool. Tests get an enemy from the fixture, act on it directly, let game
 * time pass through the session, then read its fields or count the pooled effects still in use.
 * The fixture's one arrow is shared by the hits of a test, so a rate or perk set on it stays on
 * for the next hit. Expected numbers are spelled out as products so that each factor can be
 * matched to a rule.
 */
#include "battle/arrow_controller.h"
#include "battle/damage_text.h"
#include "core/data_manager.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "playtest/inspect.h"
#include "support/enemy_test.h"
#include "tables/stage_info_manager.h"

namespace qw {
namespace {

class EnemyRules : public EnemyTest {
protected:
    /// A turnip that outlasts the test.
    EnemyController& Dummy()
    {
        EnemyController& enemy = Place("turnip");
        // Both values are raised together, so the enemy counts as unhurt and Lost() starts from 0.
        enemy.currentHp = enemy.finalMaxHp = kDummyHp;
        return enemy;
    }
    // Holds just for enemies from Dummy(), since the loss is measured from kDummyHp and not from
    // the enemy's own maximum.
    static float Lost(const EnemyController& enemy) { return kDummyHp - enemy.currentHp; }

    static constexpr float kDummyHp = 5000;
    ArrowController arrow;
};

TEST_F(EnemyRules, StatsGrowWithTheStage)
{
    StageInfoManager& stages = *StageInfoManager::instance;
    stages.enemyHPIncreaseRatio = 0.01f;
    // With no growth per level, damage shows the stepped bonuses alone, while hp shows the 1% per
    // level as well.
    stages.enemyDamageIncreaseRatio = 0;
    stages.enemyHPBalanceRatio = stages.enemyDamageBalanceRatio = stages.enemyBossHPBalanceRatio =
        stages.enemyBossDamageBalanceRatio = 1;
    stages.enemyAbilityIncreaseBy10Stage = stages.enemyAbilityIncreaseBy30Stage =
        stages.enemyAbilityHPIncreaseBy90Stage = stages.enemyAbilityHPIncreaseBy270Stage = 0.1f;
    stages.loseCount = 10;

    // Level 91 as an example: hp is 1 + 91 * 0.01 = 1.91, times 1.9 for nine full tens, 1.3 for
    // three full thirties and 1.1 for one full ninety. Damage takes the tens and thirties only,
    // 1.9 * 1.3. Level 29 still has two tens and no thirty, which pins the rounding down.
    const struct {
        int level;
        StageType type;
        bool boss, minion;
        float hp, damage;
    } cases[] = {
        {0, StageType::Normal, false, false, 0.85f, 0.85f},
        {29, StageType::World, false, false, 1.29f * 1.2f, 1.2f},
        {30, StageType::World, false, false, 1.3f * 1.3f * 1.1f, 1.3f * 1.1f},
        {91, StageType::World, false, false, 1.91f * 1.9f * 1.3f * 1.1f, 1.9f * 1.3f},
        // The wave's power has tripled by level 300.
        {300, StageType::World, false, true, 4 * 4 * 2 * 22 * 4 * 3, 8},
        {300, StageType::World, true, false, 4 * 4 * 2 * 22 * 4 * 3 * 4, 8 * 1.35f},
    };
    EnemyController& enemy = Place("acorn-knight");
    // One enemy is rated again for each row, so abilities must be worked out from the basic
    // values; building on the previous row's result would compound them.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.level);
        enemy.isBoss = row.boss;
        enemy.spawnedByBoss = row.minion;
        enemy.SetEnemyAbility(row.level, row.type);
        // Dividing by the expected factor makes the tolerance relative, so 1e-4 suits 0.85 as well
        // as the boss's 33792. The basic armor must not be zero here, which is why an armored kind
        // is placed.
        EXPECT_NEAR(enemy.finalMaxHp / enemy.basicHP / row.hp, 1, 1e-4);
        EXPECT_NEAR(enemy.finalMaxArmor / enemy.basicArmor / row.hp, 1, 1e-4);
        EXPECT_NEAR(enemy.finalDamage / enemy.basicDamage / row.damage, 1, 1e-4);
    }
}

TEST_F(EnemyRules, MutantsComeFromLevelNinetyUpToACap)
{
    EnemyController& enemy = Place("turnip");
    const auto mutantsInAThousand = [&](int level, StageType type) {
        int mutants = 0;
        for (int i = 0; i < 1000; ++i) {
            enemy.SetEnemyAbility(level, type);
            mutants += enemy.mutation;
            // Comparing two truths checks both directions: a Swift mutant is faster, and nothing
            // else is. As the same enemy is rolled again and again, a bonus left from an earlier
            // roll would show up here.
            EXPECT_EQ(enemy.finalMoveSpeed > enemy.basicMoveSpeed, enemy.mutationIndex == Mutation::Swift);
            EXPECT_EQ(enemy.finalAttackSpeed < enemy.basicAttackSpeed, enemy.mutationIndex == Mutation::Fierce);
        }
        return mutants;
    };
    EXPECT_EQ(mutantsInAThousand(89, StageType::Normal), 0);
    // Rolls are random, so the bounds are wide: for a chance of 6.5% the spread over 1000 rolls is
    // about 8, and 30 is nearly four times that.
    EXPECT_NEAR(mutantsInAThousand(90, StageType::Normal), 65, 30);
    EXPECT_NEAR(mutantsInAThousand(990, StageType::EndlessTower), 300, 60);
    EXPECT_EQ(mutantsInAThousand(990, StageType::Dungeon), 0);
}

TEST_F(EnemyRules, ArrowDamageCombinesElementMarkCriticalAndDefense)
{
    EnemyController& enemy = Dummy();
    // Health is refilled before each hit, so the result is that hit's damage alone while marks and
    // buffs stay on from one call to the next.
    const auto hit = [&] {
        enemy.currentHp = kDummyHp;
        enemy.TakeDamage(100, arrow, true);
        return Lost(enemy);
    };
    using enum ElementalAttribute;
    for (const auto& [element, damage] : {std::pair{Creature, 100}, {Machine, 100}, {Magic, 120}, {Void, 110}}) {
        arrow.elementalAttribute = element;
        EXPECT_NEAR(hit(), damage, 0.01);
    }

    arrow.elementalAttribute = Creature;
    battle.playerArrowInfo[kMainArcher].creatureAddDamage = 0.5f;
    EXPECT_NEAR(hit(), 100, 0.01) << "an arrow of no archer takes no archer's bonus";
    arrow.playerArrowInfoIndex = kMainArcher;
    enemy.ActivateMarkState(0.3f);
    // The archer's bonus and the mark add up before they multiply: 100 * (1 + 0.5 + 0.3) = 180.
    // Multiplied one after the other they would give 195.
    EXPECT_NEAR(hit(), 180, 0.01);
    // A rate above 1 makes the critical certain, so the result does not hang on a roll.
    arrow.criticalRate = 2;
    arrow.criticalDamage = 1.5f;
    enemy.defensePoint = 1;
    enemy.ActivateDefenseBuffState(0.5f, 1);
    // The critical multiplies by 1 + 1.5 = 2.5. The divisor 3 is (1 + 1) * (1 + 0.5), defense
    // point and buff multiplied, which leaves 150; adding them would divide by 2.5 and leave 180.
    EXPECT_NEAR(hit(), 180 * 2.5 / 3, 0.01);
    EXPECT_EQ(Effects("Critical"), 1);
}

TEST_F(EnemyRules, DamageNumbersShowHowHardAHitWasAndSparksStopAtStage270)
{
    EnemyController& enemy = Dummy();
    battle.currentStandardMainArrowDamage = 100;
    // The newest number is expected to be the first child of the canvas, so this must be read
    // right after the hit in question.
    const auto number = [&]() -> SceneObject& { return *battle.worldCanvas->Object().Children().front(); };
    const auto text = [&] { return number().Require<DamageText>().text; };
    const struct {
        float damage;
        bool byArrow;
        const char* shown;
        float scale;
    } cases[] = {
        {0.4f, false, "0", 1},    {10, true, "10", 0.8f},   {100, true, "100", 1},
        {160, true, "160", 1.4f}, {1000, false, "1000", 1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.damage);
        if (row.byArrow)
            enemy.TakeDamage(row.damage, arrow, true);
        else
            enemy.TakeDamage(row.damage, true);
        EXPECT_EQ(text()->text, row.shown);
        EXPECT_EQ(text()->color, Color::White());
        EXPECT_FLOAT_EQ(number().LocalScale().x, row.scale);
    }
    // One spark for each of the five rows; no time has passed, so none has gone back to its pool.
    EXPECT_EQ(Effects(enemy.hitEffectName), 5);

    // Lets the five sparks finish, or they would be counted in the check for zero below.
    session.Wait(1);
    DataManager::Instance().currentStage = 270;
    arrow.criticalRate = 2;
    enemy.TakeDamage(1, arrow, true);
    enemy.TakeDamage(1, true);
    EXPECT_EQ(Effects(enemy.hitEffectName) + Effects("Critical"), 0);
    EXPECT_EQ(text()->text, "1");

    DataManager::Instance().currentStage = 0;
    arrow.criticalRate = 0;
    // The perk kills outright: the hit of 1 returns true although the dummy has thousands of
    // health left, and the number gives way to a red word.
    arrow.appliedPerk[1].appliedPerkID[4] = {true, 2};
    EXPECT_TRUE(enemy.TakeDamage(1, arrow, true));
    EXPECT_EQ(text()->text, "HeadShot!");
    EXPECT_EQ(text()->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(Effects("Headshot"), 1);
}

TEST_F(EnemyRules, ANumberAtTheEdgeOfTheFieldReadsWhole)
{
    battle.currentStandardMainArrowDamage = 100;
    const Rect view = Camera::MainView();
    // Each hit puts its number in front, so the three references name three different objects. The
    // huge health keeps the enemies alive through a six-digit hit.
    const auto numberAt = [&](float x) -> SceneObject& {
        EnemyController& enemy = PlaceStill("turnip", 1e9f, {x, 0});
        enemy.TakeDamage(123456, arrow, true);
        return *battle.worldCanvas->Object().Children().front();
    };
    SceneObject& inField = numberAt(0);
    SceneObject& atRight = numberAt(view.max.x - 0.2f);
    SceneObject& atLeft = numberAt(view.min.x + 0.2f);
    // At the height of the pop, when the number is at its widest.
    session.Wait(0.08f);
    EXPECT_EQ(inField.Descendant("Number").LocalPosition().x, 0);
    for (const std::string& fault : InspectOverlaps())
        EXPECT_THAT(fault, testing::Not(testing::HasSubstr("DamageNumber")));
    // The inner object is shifted towards the middle of the view while its parent stays where the
    // hit was, so the two positions are compared with each other.
    EXPECT_LT(atRight.Descendant("Number").Position().x, atRight.Position().x);
    EXPECT_GT(atLeft.Descendant("Number").Position().x, atLeft.Position().x);
}

TEST_F(EnemyRules, ArmorSwallowsTheHitThatBreaksIt)
{
    EnemyController& knight = Place("acorn-knight");
    // The hit is far larger than the armor, yet what is left over is lost: health stays full, and
    // only the bars change over.
    EXPECT_FALSE(knight.TakeDamage(1000, true));
    EXPECT_EQ(knight.currentHp, knight.finalMaxHp);
    EXPECT_FALSE(knight.armorGameObject->IsActive());
    EXPECT_TRUE(knight.hpfgTransform->IsActive());

    EnemyController& bare = Place("turnip");
    bare.currentArmor = 1;
    bare.TakeDamage(1, true);
    // One break from the knight and one from the turnip, whose single point of armor is used up
    // exactly by a hit of 1.
    EXPECT_EQ(Effects("ArmorBreak"), 2);
    session.Wait(2.5f);
    EXPECT_FALSE(knight.hpSetGameObject->IsActive());
}

TEST_F(EnemyRules, HitsBeforeSetUpAndAfterDeathChangeNothing)
{
    // Taken straight from the spawner with no time passed, so the hit and the poison below arrive
    // before the enemy is set up.
    EnemyController& enemy = *spawner.SpawnEnemyAt("turnip", {8, 0});
    EXPECT_FALSE(enemy.TakeDamage(1, true));
    enemy.ActivatePoisoningState(1);
    session.Wait(3.5f);
    EXPECT_EQ(enemy.currentHp, enemy.finalMaxHp);
    EXPECT_EQ(enemy.poisoningState, 0);

    EXPECT_TRUE(enemy.TakeDamage(1000, true));
    // A hit on a dead enemy still answers true, so a caller cannot take that for a fresh kill. The
    // effect count of one shows that death did not run twice.
    EXPECT_TRUE(enemy.TakeDamage(1000, arrow, true));
    EXPECT_EQ(Effects("deBio0") + Effects("deBio1") + Effects("deBio2"), 1);
}

TEST_F(EnemyRules, DamageOverTimeRefreshesOrStacks)
{
    EnemyController &burnt = Dummy(), &poisoned = Dummy(), &bleeding = Dummy(), &glued = Dummy();
    burnt.ActivateBurnedState(100);
    bleeding.ActivateBleedingState(100);
    // Six doses each, to show where poison stops stacking while glue goes on.
    for (int i = 0; i < 6; ++i) {
        poisoned.ActivatePoisoningState(100);
        glued.ActivateGlueState(100, arrow);
    }
    session.Wait(2.5f);
    burnt.ActivateBurnedState(100);
    // The second burning renews the flame already worn instead of adding another.
    EXPECT_EQ(Effects("state0"), 1);
    session.Wait(9);

    EXPECT_NEAR(Lost(burnt), 5 * 20, 0.1);
    // A poison dose is 3 ticks of 15, or 45. Five doses count and the sixth adds nothing, giving
    // 225, while all six glue doses of 10 * 8 count, giving 480.
    EXPECT_NEAR(Lost(poisoned), 5 * 3 * 15, 0.1);
    EXPECT_NEAR(Lost(bleeding), 10 * 40, 0.1);
    EXPECT_NEAR(Lost(glued), 6 * 10 * 8, 0.1);
    EXPECT_EQ(Effects("state0") + Effects("state1") + Effects("state2") + Effects("state3"), 0);
}

// An enemy that burrows drops what it wears, and hit again once it is up it may get the very same copies back, while
// the stacks that wore them go on ticking underground.
TEST_F(EnemyRules, AStackWhoseEffectWasDroppedLeavesTheNextWearerOfTheCopyAlone)
{
    EnemyController& enemy = Dummy();
    const auto wear = [&] {
        enemy.ActivatePoisoningState(100);
        enemy.ActivateGlueState(100, arrow);
        std::vector<SceneObject*> worn;
        for (SceneObject* effect : enemy.addedEffectsInGameObject)
            worn.push_back(effect);
        return worn;
    };
    const std::vector first = wear();
    enemy.RemoveAddedAllEffects();
    session.Wait(1.5f);
    // The pool must hand back the same two objects, or the old stacks would have nothing to take
    // away by mistake and the test would prove nothing.
    ASSERT_EQ(wear(), first);
    // As when it shows itself again after going under.
    enemy.bodyAnimator->SetActive(false);
    enemy.bodyAnimator->SetActive(true);

    // Counted from the second wearing, the old poison ends at 1.5 s and the new one at 3, the old
    // glue at 8.5 and the new one at 10. The checks fall at 2, 3.5, 9 and 10.5 s, so the first and
    // third catch an old stack that removes an effect it no longer owns.
    for (const auto& [wait, poison, glue] : {std::tuple{2.0f, 1, 1}, {1.5f, 0, 1}, {5.5f, 0, 1}, {1.5f, 0, 0}}) {
        session.Wait(wait);
        SCOPED_TRACE(wait);
        EXPECT_EQ(Effects("state1"), poison);
        EXPECT_EQ(Effects("state3"), glue);
    }
    EXPECT_TRUE(enemy.addedEffectsInGameObject.empty());
    // All four stacks deal their full damage, two poisons of 45 and two glues of 80, whether or
    // not their effect was dropped.
    EXPECT_NEAR(Lost(enemy), 2 * 3 * 15 + 2 * 10 * 8, 0.1);
}

TEST_F(EnemyRules, StunPushesAndSlowsWearOff)
{
    EnemyController& enemy = Dummy();
    const float x = enemy.Position().x;
    enemy.ActivateStunningState(1);
    enemy.ActivateKnockback(0.5f, false);
    for (int i = 0; i < 2; ++i) {
        enemy.ActivateAccumulableFrostState(1.5f, 0.6f);
        enemy.ActivateAccumulableWeakState(1.5f, 0.3f);
    }
    // Still inside the stun of 1 s and the slows of 1.5 s, but late enough for the push to be
    // over.
    session.Wait(0.9f);
    EXPECT_NEAR(enemy.Position().x, x + 0.5f, 0.03);
    // Two frosts of 0.6 add up to 1.2, which would reverse the enemy, so a tenth of the speed is
    // kept. The weakness adds up too: 1 + 2 * 0.3 = 1.6 times the time between attacks.
    EXPECT_FLOAT_EQ(enemy.currentMoveSpeed, 0.1f * enemy.basicMoveSpeed);
    EXPECT_FLOAT_EQ(enemy.currentAttackSpeed, 1.6f * enemy.finalAttackSpeed);

    session.Wait(1);
    EXPECT_EQ(enemy.currentAction, EnemyAction::Move);
    EXPECT_NEAR(enemy.currentMoveSpeed, enemy.finalMoveSpeed, 1e-5);
    EXPECT_NEAR(enemy.currentAttackSpeed, enemy.finalAttackSpeed, 1e-5);

    // With a speed of zero there is no slowdown to show, so frost must leave the color alone.
    enemy.finalMoveSpeed = enemy.currentMoveSpeed = enemy.basicMoveSpeed = 0;
    enemy.ActivateAccumulableFrostState(1, 0.5f);
    EXPECT_EQ(enemy.bodySpriteRenderes.First().color, Color::White());
}

TEST_F(EnemyRules, FieldSlowsComeOffOldestFirst)
{
    EnemyController& enemy = Dummy();
    const float speed = enemy.currentMoveSpeed;
    // Each slow takes its share of the speed left at that moment: the first takes 0.5, the second
    // half of the rest, 0.25.
    enemy.SlowDebuff(0.5f);
    enemy.SlowDebuff(0.5f);
    EXPECT_FLOAT_EQ(enemy.currentMoveSpeed, 0.25f * speed);
    // Giving back the oldest share, 0.5, leads to 0.75. Taking off the newest first would lead to
    // 0.5.
    enemy.RecoverSlowDebuff();
    EXPECT_FLOAT_EQ(enemy.currentMoveSpeed, 0.75f * speed);
    enemy.SlowDebuff(2);
    EXPECT_EQ(enemy.currentMoveSpeed, 0);
    // Only two slows remain, so the third call meets an empty list and must not push the speed
    // above where it began.
    for (int i = 0; i < 3; ++i)
        enemy.RecoverSlowDebuff();
    EXPECT_FLOAT_EQ(enemy.currentMoveSpeed, speed);
}

TEST_F(EnemyRules, ALaterStunReplacesTheTimeLeftEvenIfShorter)
{
    EnemyController& enemy = Dummy();
    enemy.ActivateStunningState(2);
    session.Wait(0.5f);
    // The stun now ends at 1 s instead of 2, and the check at 1.1 s falls between the two.
    enemy.ActivateStunningState(0.5f);
    EXPECT_TRUE(enemy.stunningState);
    session.Wait(0.6f);
    EXPECT_FALSE(enemy.stunningState);
    EXPECT_EQ(enemy.currentAction, EnemyAction::Move);
}

TEST_F(EnemyRules, BossesFeelAHundredthOfFrostAndWeakness)
{
    EnemyController& boss = Dummy();
    boss.isBoss = true;
    boss.ActivateAccumulableFrostState(1.5f, 0.5f);
    boss.ActivateAccumulableWeakState(1.5f, 0.5f);
    EXPECT_FLOAT_EQ(boss.currentMoveSpeed, 0.995f * boss.finalMoveSpeed);
    EXPECT_FLOAT_EQ(boss.currentAttackSpeed, 1.005f * boss.finalAttackSpeed);
}

TEST_F(EnemyRules, ACopyStartsEachLifeClean)
{
    EnemyController& first = Place("turnip");
    // Set along with the slow, buff, mark and flame so that the next life has something of each
    // sort to forget.
    first.initAction = EnemyAction::Idle;
    first.SlowDebuff(0.5f);
    first.ActivateAttackBuffState(1, 60);
    first.ActivateMarkState(1);
    first.ActivateBurnedState(1);
    EnemyController& other = Place("boar");
    first.SetActive(false);
    // This takes the very flames that the cleared turnip still lists.
    other.ActivateBurnedState(1);

    // Without the same copy coming back from the pool, the checks below would look at an enemy
    // that never had these states.
    ASSERT_EQ(&Place("turnip"), &first);
    // If the old slow were still listed, this would add its share on top of a full speed.
    first.RecoverSlowDebuff();
    EXPECT_EQ(first.currentAction, EnemyAction::Move);
    EXPECT_EQ(first.currentMoveSpeed, first.finalMoveSpeed);
    EXPECT_EQ(first.AttackDamage(), first.finalDamage);
    EXPECT_EQ(Effects("EAB") + Effects("p114"), 0);
    // The one flame left is the boar's. A turnip that cleared its old list on rebirth would have
    // put it out.
    EXPECT_EQ(Effects("state0"), 1);
}

TEST_F(EnemyRules, SideStepsStayOnTheField)
{
    EnemyController& enemy = Place("turnip", {8, 2});
    enemy.SwitchTo(EnemyAction::Withdraw);
    ASSERT_TRUE(session.WaitUntil([&] { return enemy.currentAction == EnemyAction::Idle; }, 10));
    EXPECT_NEAR(enemy.Position().x, GameManager::maxX, 0.1);
    EXPECT_EQ(enemy.bodySpriteRenderes.First().order, SortingOrderAtHeight(enemy.Position().y));

    // Farther than the field is high, so the step ends at a limit whichever way it goes; either
    // edge is accepted.
    enemy.updownYSize = 20;
    enemy.SwitchTo(EnemyAction::UpdownMove);
    ASSERT_TRUE(session.WaitUntil([&] { return enemy.currentAction == EnemyAction::Move; }, 10));
    EXPECT_THAT(enemy.Position().y, testing::AnyOf(testing::FloatNear(GameManager::minY, 0.1f),
                                                   testing::FloatNear(GameManager::maxY, 0.1f)));
}

} // namespace
} // namespace qw
