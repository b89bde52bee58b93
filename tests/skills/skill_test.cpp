/*
 * Plays the skills through the real button and input, or spawns their objects directly, and checks
 * what they cost, hit, push and leave behind. SkillTest sets up a battle with mana for two casts.
 * Its Cast drags one button onto the field under whichever skill number it is given, and its
 * dummies stand still so that losses and shifts can be measured exactly. Tables run the same check
 * over many skills, and the single tests cover aiming, cancelling, poison and bleeding, and
 * enemies thrown or carried to the edge. Mana and the button's cool-down persist between casts, so
 * loops that cast repeatedly reset both.
 */
#include "battle/arrow_controller.h"
#include "battle/damagable_player_object.h"
#include "core/data_manager.h"
#include "core/save_manager.h"
#include "core/time_manager.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "skills/objects/drill_drone.h"
#include "skills/objects/icewall.h"
#include "skills/objects/penetrate.h"
#include "skills/objects/radiation_floor.h"
#include "skills/objects/spore_mine.h"
#include "skills/skill_button_controller.h"
#include "skills/skill_manager.h"
#include "skills/summons/tentacle.h"
#include "support/enemy_test.h"
#include "tables/arrow_info_manager.h"
#include "tables/perk_ids.h"

namespace qw {
namespace {

constexpr float kEnemyHp = 10'000;
constexpr Vec2 kTarget{1, 0};
/// The right edge of the view.
constexpr float kScreenEdge = 9.6f;

class SkillTest : public EnemyTest {
protected:
    // A cast costs 1, so this pays for two.
    SkillTest() { battle.currentManaCount = 2; }

    void Cast(int skillID, Vec2 target = kTarget)
    {
        // One button serves for all skills, because the number is changed just before the drag.
        button.buttonSkillID = skillID;
        session.Drag(button.Object(), target);
    }

    /// Drags from the button onto the field, and keeps the finger down.
    void BeginAiming()
    {
        // Adding half the width and height of the view moves the origin from the center to the
        // lower left corner before units become pixels.
        Input::Current().Press(0, (button.Position() + Vec2{9.6f, 5.4f}) * kPixelsPerUnit);
        // The press gets a frame of its own, so that the button sees it before the finger has
        // moved away.
        session.RunFrame();
        Input::Current().Move(0, {900, 500});
        session.RunFrame();
    }

    /// An enemy that stands still and outlasts any skill.
    EnemyController& Dummy(Vec2 position) { return PlaceStill("turnip", kEnemyHp, position); }

    // Keeps its own health and speed, unlike a dummy, so tests compare it with finalMaxHp and not
    // with kEnemyHp.
    EnemyController& Flier(Vec2 position)
    {
        EnemyController& enemy = Place("hornet", position);
        enemy.StopAllRoutines();
        return enemy;
    }

    float SkillDamage(int skillID) const
    {
        return ArrowInfoManager::instance->skillInfo[skillID].damageRatio *
               battle.playerArrowInfo[kMainArcher].attackDamage;
    }

    // Amounts given as percentages become fractions, so 40 percent reads as 0.4; others, such as a
    // number of units, stay as they are.
    static float SkillAmount(int skillID)
    {
        const SkillInfo& skill = ArrowInfoManager::instance->skillInfo[skillID];
        return skill.basicAbilityAmount * (skill.percentage ? 0.01f : 1);
    }

    SkillManager& skills = FindComponent<SkillManager>();
    SkillButtonController& button = *battle.skillButtonControllers[kMainArcher];
};

struct SkillCase {
    const char* name;
    int id;
    /// One hit as a share of the skill's damage, or a unit's hit points as shares of that and of the wall's.
    float damageShare;
    /// The amount is a bonus on top of that.
    bool amountAdds = false;
    // Null for skills that hurt enemies directly; otherwise the pool of the unit that the skill
    // puts on the field, whose health is checked instead.
    const char* unitPool = nullptr;
    float wallShare = 0;
};

// GoogleTest finds this by the type of the argument and uses it to name the case in its messages.
void PrintTo(const SkillCase& skill, std::ostream* out)
{
    *out << skill.name;
}

// An ice wall, for example, has (1 + amount) x (0.03 x damage + 0.35 x the wall's health). For the
// broodlings amountAdds is false, because their amount is a number of units and not a bonus.
const SkillCase kSkills[] = {
    {"ArrowRain", SkillId::ArrowRain, 1},
    {"SporeMines", SkillId::SporeMines, 1},
    {"Broodlings", SkillId::Broodlings, 0.01f, false, "s2", 0.05f},
    {"Piranhas", SkillId::Piranhas, 1},
    {"Blades", SkillId::Blades, 1},
    {"Missiles", SkillId::Missiles, 1},
    {"Spikes", SkillId::Spikes, 0.25f, true},
    {"Drills", SkillId::Drills, 0.5f},
    {"Rocket", SkillId::Rocket, 1, true},
    {"Laser", SkillId::Laser, 0.2f},
    {"IceWall", SkillId::IceWall, 0.03f, true, "s10", 0.35f},
    {"Fireballs", SkillId::Fireballs, 1},
    {"Nuke", SkillId::Nuke, 1, true},
    {"BlackHole", SkillId::BlackHole, 0.25f},
    {"Tentacle", SkillId::Tentacle, 0.02f, false, "s14", 0.28f},
    {"Skeletons", SkillId::Skeletons, 0.02f, false, "s15", 0.1f},
};

class EverySkill : public SkillTest, public testing::WithParamInterface<SkillCase> {};

TEST_P(EverySkill, IsPaidForTakesEffectAndIsGoneAfterGivingUp)
{
    const SkillCase& skill = GetParam();
    std::vector<EnemyController*> crowd;
    // Seven rows of three around the target, so that skills which scatter their hits still find
    // someone.
    for (float y = -4; y < 3; ++y)
        for (float x : {0.0f, 1.2f, 2.4f})
            crowd.push_back(&Dummy({x, y}));

    Cast(skill.id);
    EXPECT_EQ(battle.currentManaCount, 1);
    EXPECT_GT(button.currentSkillCooltime, 0);

    const float bonus = skill.amountAdds ? 1 + SkillAmount(skill.id) : 1;
    const float expected = bonus * (skill.damageShare * SkillDamage(skill.id) + skill.wallShare * kWallHp);
    if (skill.unitPool) {
        // Summons may come out one after another; after 0.3 seconds the first one is there and its
        // health can be read.
        session.Wait(0.3f);
        ASSERT_EQ(Effects(skill.unitPool), 1);
        EXPECT_NEAR(SceneObject::FindTagged("Summon")->Require<DamagablePlayerObject>().finalMaxHp, expected, 0.01f);
    } else {
        const auto hurt = [&] {
            return std::ranges::find_if(crowd, [](const auto* enemy) { return enemy->currentHp < kEnemyHp; });
        };
        // Stops in the first frame in which someone is hurt, so a single hit is measured before a
        // second can add to it. Being an assertion, it also keeps the end iterator from being read
        // below.
        ASSERT_TRUE(session.WaitUntil([&] { return hurt() != crowd.end(); }, 6));
        EXPECT_NEAR(kEnemyHp - (*hurt())->currentHp, expected, 0.01f);
    }

    DataManager::Instance().currentStage = 1;
    // Leaves the battle by way of the options and the result screen, with waits that give the exit
    // time to finish.
    Play("back\ntap OptionPopup/LeaveButton\nuntil shown:ResultBackButton == true 10\nwait 3\n"
         "tap ResultBackButton\nwait 8");
    // Objects made for one cast have to be gone altogether, while pooled ones stay but must be
    // inactive.
    EXPECT_TRUE(GameManager::instantiatedObjectsParent->Children().empty());
    for (const SceneObject* copy : GameManager::pooledObjectsParent->Children())
        EXPECT_FALSE(copy->IsActive()) << copy->name;

    // Longer than the repeating skills wait between their rounds.
    Play("tap StartButton\nuntil GameManager.battleState == true 5");
    // The archers shoot in the new battle as well. Without attack damage, a loss of health would
    // have to come from a skill that outlived the last battle.
    for (PlayerArrowInfo& archer : battle.playerArrowInfo)
        archer.attackDamage = 0;
    const EnemyController& next = Dummy({1.2f, 0});
    session.Wait(8);
    EXPECT_EQ(next.currentHp, kEnemyHp);
    EXPECT_TRUE(GameManager::instantiatedObjectsParent->Children().empty());
}

INSTANTIATE_TEST_SUITE_P(Skills, EverySkill, testing::ValuesIn(kSkills),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SkillTest, ACastNeedsManaARestedButtonTheLessonAndAPlaceOutsideTheCancelBox)
{
    // Four casts that must all fail, each for one reason: dropped in the cancel box, 0.1 short of
    // mana, then the lesson not yet done. Between them the other conditions are put right again.
    Cast(SkillId::Blades, {3, -4.6f});
    battle.currentManaCount = 0.9f;
    Cast(SkillId::Blades);
    battle.currentManaCount = 2;
    SaveManager::Instance().tutorialActivate = true;
    DataManager::Instance().tutorialComplete[Lesson::Skills] = false;
    Cast(SkillId::Blades);
    DataManager::Instance().tutorialComplete[Lesson::Skills] = true;
    EXPECT_EQ(Effects("s4"), 0);
    EXPECT_EQ(button.currentSkillCooltime, 0);

    // With mana for two, only the cool-down can stop the second cast, so a single point is spent.
    button.maxSkillCooltime = 2;
    Cast(SkillId::Blades);
    Cast(SkillId::Blades);
    EXPECT_EQ(battle.currentManaCount, 1);
    session.Wait(1.5f);
    Cast(SkillId::Blades);
    EXPECT_EQ(battle.currentManaCount, 1) << "two seconds of cool-down are not over after one and a half";
    // Together with the earlier wait this makes 2.5 seconds, past the cool-down of 2, and the cast
    // spends the last point.
    session.Wait(1);
    Cast(SkillId::Blades);
    EXPECT_EQ(battle.currentManaCount, 0);
}

TEST_F(SkillTest, APauseOrTheBattlesEndCancelsAnAimAtNoCost)
{
    // Ending the battle comes last, because no aim could begin after it.
    const std::function<void()> interruptions[] = {
        [&] { session.Away(1); },
        [&] {
            TimeManager::Instance().TimeScaleStopController();
            // The stopped time has to last for a frame, or the button would never notice it.
            session.RunFrame();
            TimeManager::Instance().TimeScaleRestoreController();
        },
        [&] { battle.UnsetBattleState(); },
    };
    for (const auto& interrupt : interruptions) {
        BeginAiming();
        ASSERT_TRUE(skills.skillTriggered);
        interrupt();
        EXPECT_FALSE(skills.skillTriggered || button.buttonClicked);
        EXPECT_FALSE(skills.indicators[button.buttonSkillID]->IsActive());
        // Aiming with one button concerns the others too; they must take touches again once the
        // aim is cancelled.
        EXPECT_TRUE(battle.skillButtonControllers[0]->skillButtonImages->takesTouches);
        // The finger is still down after the interruption. Lifting it over the field must not cast
        // the skill after all.
        Input::Current().Release(0, {900, 500});
        session.RunFrame();
        EXPECT_EQ(battle.currentManaCount, 2);
    }
}

TEST_F(SkillTest, EachSkillAimsWithinItsOwnBounds)
{
    const auto pixel = [](Vec2 world) { return (world + Vec2{9.6f, 5.4f}) * kPixelsPerUnit; };
    // Where the indicator ends up, and how it is turned.
    const auto aim = [&](int skillID, Vec2 finger) {
        button.buttonSkillID = skillID;
        BeginAiming();
        Input::Current().Move(0, pixel(finger));
        session.RunFrame();
        // Read while the finger is still down, since lifting it ends the aim.
        const std::pair placed{skills.currentTargetPos, skills.indicators[skillID]->Object().Rotation()};
        // Let go inside the cancel box, so no aim costs mana and the same two points last through
        // all the cases.
        Input::Current().Release(0, pixel({5, -4.7f}));
        session.RunFrame();
        return placed;
    };
    const Vec2 half = skills.IndicatorExtents(SkillId::ArrowRain);
    // With an extent near zero, a clamp that forgot the indicator's size would pass unnoticed.
    ASSERT_GT(std::min(half.x, half.y), 0.2f);
    const struct {
        int id;
        Vec2 finger, target;
        // An arrow rain is held back by half its indicator so that it stays inside the field, and
        // piranhas ignore the finger. Spikes and the black hole keep x at -12 and limit y to 4
        // either way. The laser turns about (-12, 0): a finger at (3, 3) is 15 to the right and 3
        // up, which is about 11.3 degrees.
        float angle = 0;
    } cases[] = {
        {SkillId::ArrowRain, {9.5f, 5.3f}, Vec2{skills.maxX, skills.maxY} - half},
        {SkillId::ArrowRain, {-9.5f, -5.3f}, Vec2{skills.minX, skills.minY} + half},
        {SkillId::ArrowRain, {1, 0.5f}, {1, 0.5f}},
        {SkillId::Piranhas, {5, 2}, {0, 0}},
        {SkillId::Spikes, {3, 5}, {-12, 4}},
        {SkillId::BlackHole, {3, -5}, {-12, -4}},
        {SkillId::Tentacle, {3, -5}, {-6.5f, -2.65f}},
        {SkillId::Tentacle, {3, 1}, {-6.5f, 1}},
        {SkillId::Laser, {3, 3}, {-12, 0}, Degrees(std::atan2(3.0f, 15.0f))},
        {SkillId::Fireballs, {-9.5f, -5.3f}, {-12, 0}, Degrees(std::atan2(-5.3f, 2.5f))},
    };
    for (const auto& aimed : cases) {
        SCOPED_TRACE(aimed.id);
        const auto [target, angle] = aim(aimed.id, aimed.finger);
        EXPECT_NEAR(target.x, aimed.target.x, 0.01f);
        EXPECT_NEAR(target.y, aimed.target.y, 0.01f);
        EXPECT_NEAR(angle, aimed.angle, 0.1f);
    }
    EXPECT_EQ(battle.currentManaCount, 2);
}

TEST_F(SkillTest, AnEnemyThatDiesInAHoleComesBackFreeOfIt)
{
    EnemyController& victim = Dummy({-4, 0});
    Cast(SkillId::BlackHole);
    ASSERT_TRUE(session.WaitUntil([&] { return victim.currentHp < kEnemyHp; }, 3));
    session.Wait(1.5f);
    // It started at -4, so the hole has hold of it and is carrying it along.
    EXPECT_GT(victim.Position().x, -3);

    // It dies while held, and the assertion below makes sure that the pool gives the same object
    // back. If the hole still knew it, the new enemy would be dragged and hurt far from the hole.
    victim.TakeDamage(2 * kEnemyHp, false);
    ASSERT_EQ(&Dummy({8, -4}), &victim);
    const Vec2 place = victim.Position();
    session.Wait(1);
    EXPECT_EQ(victim.currentHp, kEnemyHp);
    EXPECT_EQ(victim.Position(), place);
}

TEST_F(SkillTest, AFireballThatMeetsTwoEnemiesAtOnceExplodesOnce)
{
    // The two stand 0.1 apart, so the ball touches both in about the same moment. A second
    // explosion would cost the second enemy twice the damage.
    Dummy({0, -0.5f});
    const EnemyController& second = Dummy({0, -0.6f});
    Cast(SkillId::Fireballs);
    ASSERT_TRUE(session.WaitUntil([&] { return second.currentHp < kEnemyHp; }, 3));
    EXPECT_NEAR(kEnemyHp - second.currentHp, SkillDamage(SkillId::Fireballs), 0.01f);
}

TEST_F(SkillTest, NukeFloorsDoNotInheritAPerksLifeTime)
{
    // Puts a floor with a very short life into the pool. After a second it has expired and can be
    // reused by the nuke; if it kept its 0.1 seconds, fewer than ten floors would be left after
    // three.
    battle.effectObjectPooler->Spawn<RadiationFloor>("rf", kTarget)->lifeTime = 0.1f;
    session.Wait(1);
    Cast(SkillId::Nuke);
    session.Wait(3);
    EXPECT_EQ(Effects("rf"), 10);
    EXPECT_TRUE(GameManager::instantiatedObjectsParent->Children().empty());
}

TEST_F(SkillTest, MinesPoisonAndSpikesBleedWhomTheyHit)
{
    constexpr float kHit = 100;
    EnemyController& walker = Dummy({0, 0});
    const EnemyController& flier = Flier({3, 0});
    // The cast gives both pointers one type, which the list in braces needs.
    for (const EnemyController* enemy : {static_cast<const EnemyController*>(&walker), &flier}) {
        // Just above the bottom of the box, where something that lies on the ground would touch
        // the enemy.
        const Vec2 feet{enemy->Position().x, enemy->softBoxCollider->Bounds().min.y + 0.05f};
        battle.effectObjectPooler->Spawn<SporeMine>("s1", feet)->damage = kHit;
    }
    ASSERT_TRUE(session.WaitUntil([&] { return walker.currentHp < kEnemyHp; }, 1));
    EXPECT_EQ(walker.currentHp, kEnemyHp - kHit);
    EXPECT_EQ(walker.poisoningState, 1);
    session.Wait(1.05f);
    // The mine takes 100 and the first tick of poison, a second later, 15 more.
    EXPECT_NEAR(walker.currentHp, kEnemyHp - 1.15f * kHit, 0.01f);
    // A flier does not tread on a mine, which waits on.
    EXPECT_EQ(flier.currentHp, flier.finalMaxHp);
    EXPECT_EQ(Effects("s1"), 1);

    EnemyController& bleeder = Dummy({-3, 0});
    battle.effectObjectPooler->Spawn<Penetrate>("s6", bleeder.Center())->damage = kHit;
    // Long enough for the spike to finish and vanish, so that the loss measured next is bleeding
    // alone: 40 a second for a hit of 100.
    session.Wait(0.7f);
    ASSERT_EQ(Effects("s6"), 0);
    EXPECT_TRUE(bleeder.bleedingState);
    const float afterTheSpike = bleeder.currentHp;
    session.Wait(1);
    EXPECT_NEAR(afterTheSpike - bleeder.currentHp, 0.4f * kHit, 0.01f);
}

TEST_F(SkillTest, DrillsSlowWalkersOncePerDrillAndGiveTheirWholeSpeedBack)
{
    EnemyController& walker = Dummy({0, 0});
    // A dummy stands still, so it is given its ordinary speed as the number that the drills
    // reduce.
    walker.currentMoveSpeed = walker.basicMoveSpeed;
    ASSERT_GT(walker.basicMoveSpeed, 0);
    const EnemyController& flier = Flier({3, 0});
    const float fliersPace = flier.currentMoveSpeed;

    float slowAmount = 0;
    // Two drills with different lives on each enemy, so that one ends while the other is still at
    // work.
    for (const float lifeTime : {0.5f, 2.0f})
        for (const EnemyController* enemy : {static_cast<const EnemyController*>(&walker), &flier}) {
            auto& drill = *battle.effectObjectPooler->Spawn<DrillDrone>("s7", enemy->Center());
            drill.damage = 1;
            drill.lifeTime = lifeTime;
            slowAmount = drill.slowAmount;
        }
    session.Wait(0.2f);
    // Slows multiply here: two of 0.3 would leave 0.49 of the speed, not 0.4.
    EXPECT_NEAR(walker.currentMoveSpeed, walker.basicMoveSpeed * (1 - slowAmount) * (1 - slowAmount), 1e-4f);
    EXPECT_EQ(flier.currentMoveSpeed, fliersPace);

    // The first drill to go already gives it back all of its speed.
    session.Wait(0.6f);
    EXPECT_EQ(walker.currentMoveSpeed, walker.basicMoveSpeed);
    EXPECT_LT(walker.currentHp, kEnemyHp);
    EXPECT_EQ(flier.currentHp, flier.finalMaxHp);
    session.Wait(1.5f);
    EXPECT_EQ(Effects("s7"), 0);
    // The second drill's end must not hand back speed that has already been returned, or the
    // walker would become faster than it was.
    EXPECT_EQ(walker.currentMoveSpeed, walker.basicMoveSpeed);
}

// The point aimed at and the place of the enemies are kept apart because a skill may not go where
// the finger points. The tentacle, for one, rises at x -6.5 although it is aimed at 0.
struct PushCase {
    const char* name;
    int id;
    Vec2 target;
    /// Where the enemies stand, which is where the skill lands or passes.
    Vec2 place;
    // The distance in units that the enemy ends up farther to the right.
    float power;
    bool bossesToo;
};

void PrintTo(const PushCase& push, std::ostream* out)
{
    *out << push.name;
}

const PushCase kPushes[] = {
    {"Rocket", SkillId::Rocket, {0, 0}, {0, 0}, 5, false},
    {"IceWall", SkillId::IceWall, {1, 0}, {1, 0}, 2, true},
    {"Tentacle", SkillId::Tentacle, {0, 0.5f}, {-6.2f, 0}, 2, true},
};

class EveryPush : public SkillTest, public testing::WithParamInterface<PushCase> {};

TEST_P(EveryPush, ThrowsBackWhomItShould)
{
    const PushCase& push = GetParam();
    EnemyController& enemy = Dummy(push.place);
    EnemyController& boss = Place("CarrotMaster", push.place);
    // The boss's own routines would move it, so they are stopped, and it is then set exactly where
    // the push is measured from.
    boss.StopAllRoutines();
    boss.SetPosition(push.place);
    ASSERT_TRUE(boss.isBoss);
    Cast(push.id, push.target);
    session.Wait(3);
    EXPECT_NEAR(enemy.Position().x - push.place.x, push.power, 0.05f);
    // Where bosses are spared, the boss must not have moved at all, within the same tolerance.
    EXPECT_NEAR(boss.Position().x - push.place.x, push.bossesToo ? push.power : 0, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Skills, EveryPush, testing::ValuesIn(kPushes),
                         [](const auto& row) { return std::string(row.param.name); });

/// The four that push through the rules' knockback.
enum class Pusher { Rocket, IceWall, Tentacle, Shove };

/// The shove perk's amount, which makes its push (1 + 0.6) x 0.5.
constexpr float kShoveAmount = 0.6f;

struct FarPushCase {
    const char* name;
    Pusher pusher;
    float power;
};

const FarPushCase kFarPushes[] = {
    {"Rocket", Pusher::Rocket, 5},
    {"IceWall", Pusher::IceWall, 2},
    {"Tentacle", Pusher::Tentacle, 2},
    {"Shove", Pusher::Shove, (1 + kShoveAmount) * 0.5f},
};

void PrintTo(const FarPushCase& push, std::ostream* out)
{
    *out << push.name;
}

class PushAnywhere : public SkillTest, public testing::WithParamInterface<FarPushCase> {
protected:
    // Brings the push about at the enemy's own place, even beyond the reach of a finger. The
    // rocket is a real cast; the others call the knockback of the wall, the maw or the perk
    // directly.
    void Push(Pusher pusher, EnemyController& enemy)
    {
        const Vec2 place = enemy.Position();
        switch (pusher) {
        case Pusher::Rocket:
            // Called again and again within one test, so mana and cool-down are renewed for each
            // cast.
            battle.currentManaCount = 1;
            button.currentSkillCooltime = 0;
            Cast(SkillId::Rocket, {0, place.y});
            break;
        case Pusher::IceWall:
            // Dropped where no finger can aim it, by the wall's own push.
            battle.effectObjectPooler->Spawn<Icewall>("s10", place)->KnockbackEnemies();
            break;
        case Pusher::Tentacle: {
            auto& maw = *battle.effectObjectPooler->Spawn<Tentacle>("s14", place);
            // Stands 0.3 to the left of the enemy, as -6.5 does to -6.2 in the table of pushes,
            // and is lowered by half the height of its sprite less 0.5.
            maw.SetPosition(place + Vec2{-0.3f, 0.5f - maw.bodySpriteRenderes.First().Bounds().Size().y / 2});
            maw.KnockbackEnemies();
            break;
        }
        case Pusher::Shove: {
            // The perk needs an arrow as the source of the hit. This one is spawned well away from
            // the enemies, serves as the argument and is put away again.
            auto& arrow = *battle.arrowObjectPooler->Spawn<ArrowController>(
                battle.playerArrowInfo[kMainArcher].arrowName, {-5, -4});
            arrow.playerArrowInfoIndex = kMainArcher;
            const int number = static_cast<int>(PerkId::Shove);
            enemy.ApplyPerk(number / kPerksPerType, number % kPerksPerType, kShoveAmount, 100, arrow);
            arrow.Object().SetActive(false);
            break;
        }
        }
    }
};

// A walker comes back by itself from wherever it is thrown, so every push throws it as far as its rule says.
TEST_P(PushAnywhere, ThrowsAWalkerAsFarAsItsRuleSaysOnTheWholeField)
{
    const FarPushCase& push = GetParam();
    const float spawnLine = spawner.spawnPos.front()->Position().x;
    // The spawn line lies a unit beyond the right edge of the view, so the last start in the list
    // is out of sight.
    ASSERT_NEAR(spawnLine, 10.6f, 0.01f);
    for (const float x : {6.0f, 8.5f, 9.5f, spawnLine}) {
        SCOPED_TRACE(x);
        GameManager::DeactiveAllPooledObjects();
        EnemyController& walker = Dummy({x, 0});
        // A walker may be thrown past the edge of the field. One that stays where it is put is
        // held back there, which the later tests cover, and would fail this one.
        ASSERT_FALSE(walker.StaysWherePut());
        const float start = walker.Position().x;
        Push(push.pusher, walker);
        // The rocket has to fly to the enemy first and gets more time.
        session.Wait(push.pusher == Pusher::Rocket ? 4 : 2);
        EXPECT_NEAR(walker.Position().x - start, push.power, 0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(Skills, PushAnywhere, testing::ValuesIn(kFarPushes),
                         [](const auto& row) { return std::string(row.param.name); });

// The hole carries to its end whatever it catches, on the spawn line too, and crushes it all the while.
TEST_F(SkillTest, ABlackHoleCarriesAndCrushesAWalkerAllItsWay)
{
    const float spawnLine = spawner.spawnPos.front()->Position().x;
    // One tick is a quarter of the skill's damage, the same share as in the table of skills.
    const float tick = SkillDamage(SkillId::BlackHole) * 0.25f;
    for (const float x : {2.0f, spawnLine}) {
        SCOPED_TRACE(x);
        GameManager::DeactiveAllPooledObjects();
        battle.currentManaCount = 1;
        button.currentSkillCooltime = 0;
        EnemyController& walker = Dummy({x, 0});
        const float start = walker.Position().x;
        Cast(SkillId::BlackHole, {0, 0});
        bool caught = false, letGo = false;
        float hp = walker.currentHp, time = 0, lastTick = 0;
        ASSERT_TRUE(session.WaitUntil(
            [&] {
                time += Time::Delta();
                // A held enemy has a dynamic body and turns kinematic again when it is released,
                // so the body type tells whether the hole has it.
                const bool held = walker.Require<Body>().bodyType == BodyType::Dynamic;
                const bool holeGone = GameManager::instantiatedObjectsParent->Children().empty();
                // Tested before caught is updated, so it needs a hold seen in an earlier frame.
                // Losing the hold in the frame in which the hole ends is not a fault.
                letGo = letGo || (caught && !held && !holeGone);
                caught = caught || held;
                if (walker.currentHp < hp) {
                    // Health is compared in every frame, so two ticks in one frame, or damage of
                    // another size, would show here.
                    EXPECT_NEAR(hp - walker.currentHp, tick, 0.01f) << "a tick at a time";
                    hp = walker.currentHp;
                    lastTick = time;
                }
                return holeGone;
            },
            20));
        EXPECT_TRUE(caught);
        EXPECT_FALSE(letGo) << "let go before the hole's end";
        EXPECT_GT(kEnemyHp - walker.currentHp, 0);
        // The crushing has to last to the end, not stop when the walker passes out of sight; this
        // bounds the gap after the last tick.
        EXPECT_LT(time - lastTick, 0.3f) << "its last tick " << time - lastTick << " s before the hole's end";
        session.Wait(0.5f);
        EXPECT_EQ(walker.Require<Body>().bodyType, BodyType::Kinematic);
        EXPECT_GT(walker.Position().x, 10.5f) << "carried to where the hole ended";
        // For the walker that starts on the spawn line, being above 10.5 would still allow a small
        // step back, which this rules out.
        EXPECT_GE(walker.Position().x, start) << "moved toward the wall";
    }
}

// A polyp comes up where it went down and never walks, so wherever a skill leaves it, it stays.
TEST_F(SkillTest, AnEnemyThatNeverWalksIsLeftWhereTheArrowsReachIt)
{
    for (const int skillID : {SkillId::BlackHole, SkillId::Rocket}) {
        SCOPED_TRACE(skillID);
        EnemyController& polyp = Place("gloom-polyp", {7, 0});
        // The polyp first has to come up, and until then it is no target.
        ASSERT_TRUE(session.WaitUntil([&] { return polyp.IsTargetable(); }, 3));
        polyp.currentHp = polyp.finalMaxHp = kEnemyHp;
        battle.currentManaCount = 1;
        button.currentSkillCooltime = 0;
        Cast(skillID, polyp.Center());
        // Followed all the way: one carried out of sight and set back at the edge would still end within reach.
        float farthest = polyp.Position().x;
        // Notes the farthest point each time it is asked, so it also serves to follow the polyp
        // while waiting.
        const auto skillEnded = [&] {
            farthest = std::max(farthest, polyp.Position().x);
            return GameManager::instantiatedObjectsParent->Children().empty();
        };
        // Returns false on purpose, to watch for the full three seconds. The parent may be empty
        // while pushed enemies are still moving, and stopping then would miss how far they go.
        session.WaitUntil(
            [&] {
                skillEnded();
                return false;
            },
            3);
        ASSERT_TRUE(session.WaitUntil(skillEnded, 20));
        session.Wait(1);
        EXPECT_GT(polyp.Position().x, 7.5f) << "it was moved";
        EXPECT_LE(polyp.Position().x, GameManager::maxX);
        EXPECT_LT(farthest, kScreenEdge) << "it was carried out of sight";

        // One arrow is now enough, so the kill within five seconds proves that the archers can
        // reach it where it was left.
        polyp.currentHp = 1;
        polyp.currentArmor = 0;
        DataManager::Instance().autoShoot = true;
        battle.ShootArrow();
        EXPECT_TRUE(session.WaitUntil([&] { return !polyp.IsInPlay(); }, 5)) << "at x " << polyp.Position().x;
        // Stops the shooting before the next skill is tried on a new polyp.
        battle.StopAllRoutines();
        session.Wait(2);
    }
}

// Bosses are pushed by the ice wall too, and the hedge stays where it is put.
TEST_F(SkillTest, ABossThatStandsWhereItIsIsPushedNoFartherThanTheArrowsReach)
{
    EnemyController& hedge = Place("FleshWall");
    ASSERT_TRUE(hedge.StaysWherePut());
    session.Wait(1);
    const Vec2 post = hedge.Position();
    // Farther from the edge than one push of 2 units, so it takes more than one of the three walls
    // to bring the hedge there.
    ASSERT_LT(post.x, GameManager::maxX - 2);
    for (int wall = 0; wall < 3; ++wall)
        battle.effectObjectPooler->Spawn<Icewall>("s10", post)->KnockbackEnemies();
    float farthest = post.x;
    session.WaitUntil(
        [&] {
            // Following it in each frame shows that it stops at the edge, and is not thrown past
            // it and set back.
            farthest = std::max(farthest, hedge.Position().x);
            return false;
        },
        3);
    EXPECT_NEAR(hedge.Position().x, GameManager::maxX, 0.01f) << "pushed, but no farther than the edge";
    EXPECT_LE(farthest, GameManager::maxX);
}

TEST_F(SkillTest, ATwinChanceOfOneDoublesEverySummonAndNoneAddsNone)
{
    for (const auto& [id, tag] : {std::pair{SkillId::Broodlings, "s2"}, std::pair{SkillId::Skeletons, "s15"}})
        for (const float chance : {0.0f, 1.0f}) {
            SCOPED_TRACE(std::string(tag) + (chance > 0 ? " twinned" : ""));
            GameManager::DeactiveAllPooledObjects();
            battle.currentManaCount = 1;
            button.currentSkillCooltime = 0;
            battle.special_copySummonPossibility = chance;
            Cast(id);
            session.Wait(4);
            // For these two skills the amount is the number of units. If it is 3, a chance of 0
            // must leave 3 on the field and a chance of 1 must leave 6.
            const int count = static_cast<int>(SkillAmount(id));
            ASSERT_GT(count, 0);
            EXPECT_EQ(Effects(tag), count * (chance > 0 ? 2 : 1));
        }
}

} // namespace
} // namespace qw
