/*
 * Runs the enemy kinds by name through real crossings of the field and watches what they do to the
 * wall, to a player's object and to each other. Each kind in the list goes through the same loop,
 * with Clear() between turns so that damage is charged to the right one. The other tests take up
 * single kinds whose support, defense or shots follow rules of their own.
 */
#include "battle/damagable_player_object.h"
#include "enemies/kinds/self_destruct_enemy.h"
#include "platform/physics/box_collider.h"
#include "support/enemy_test.h"

namespace qw {
namespace {

class EnemyKinds : public EnemyTest {
protected:
    static constexpr float kObstacleHp = 1000;

    /// Something of the player's, as small as a summon, standing at the origin.
    DamagablePlayerObject& PlaceObstacle(bool wall)
    {
        SceneObject& object = SceneObject::Create("Obstacle");
        // Kept inactive until its parts, health and wall flag are in place, so nothing wakes up
        // half built. OnObjectSpawn() follows the activation, as the last step of the set-up.
        object.SetActive(false);
        object.SetTag("Summon");
        object.SetLayer(Layer::Named("PlayerObject"));
        SceneObject::Create("Body", &object).Add<SpriteRenderer>();
        auto& box = object.Add<BoxCollider>();
        box.SetSize({0.6f, 0.8f});
        box.SetOffset({0, 0.4f});
        auto& obstacle = object.Add<DamagablePlayerObject>();
        obstacle.basicHP = kObstacleHp;
        obstacle.wall = wall;
        object.SetActive(true);
        obstacle.OnObjectSpawn();
        session.Wait(0.1f);
        return obstacle;
    }

    void Clear(EnemyController& enemy)
    {
        enemy.SetActive(false);
        // The wall is refilled after the wait and not before it, or a late shot would count
        // against the next enemy in the loop.
        session.Wait(2); // Its last shot lands.
        battle.currentCastleHP = kWallHp;
    }
};

const std::string kFighters[] = {"turnip",      "hornet",       "boar",     "pea-slinger", "puffcap",    "acorn-knight",
                                 "toad-lobber", "tin-trooper",  "gyro",     "kettle",      "drill-cart", "ball-mech",
                                 "mortar-crab", "lamp-strider", "hat-imp",  "tome",        "candle",     "flask-runner",
                                 "golem",       "cauldron",     "prism-eye"};

TEST_F(EnemyKinds, EveryFighterCrossesTheFieldHurtsTheWallAndCanBeKilled)
{
    for (const std::string& name : kFighters) {
        SCOPED_TRACE(name);
        EnemyController& enemy = Place(name, {4, -3.9f});
        // As a fierce mutant's: the blow must land before the next attack begins.
        enemy.currentAttackSpeed /= 2;
        ASSERT_TRUE(session.WaitUntil([&] { return enemy.currentAction == EnemyAction::Attack; }, 30));
        EXPECT_TRUE(session.WaitUntil([&] { return WallDamage() > 0; }, 2));
        // An enemy that blows itself up is dead as soon as its attack lands; the others must still
        // be alive.
        EXPECT_EQ(enemy.isDead, enemy.Get<SelfDestructEnemy>() != nullptr);
        // The first hit may be swallowed by armor, so the second is the one that must report
        // death. It also answers true for an enemy already dead.
        enemy.TakeDamage(1e6f, true);
        EXPECT_TRUE(enemy.TakeDamage(1e6f, true));
        Clear(enemy);
    }
}

TEST_F(EnemyKinds, FightersHurtWhatStandsInTheirWayUnlessTheyWantOnlyWalls)
{
    DamagablePlayerObject& summon = PlaceObstacle(false);
    for (const std::string& name : kFighters) {
        SCOPED_TRACE(name);
        summon.currentHp = kObstacleHp;
        EnemyController& enemy = Place(name, {9, 0});
        // Ends at the first damage or once the enemy has walked past the origin. The result is not
        // checked, as a kind that ignores the object ends by its position.
        session.WaitUntil([&] { return summon.currentHp < kObstacleHp || enemy.Position().x < -2; }, 30);
        EXPECT_EQ(summon.currentHp == kObstacleHp, enemy.attackWallOnly);
        Clear(enemy);
    }
}

TEST_F(EnemyKinds, SupportersWaitBehindABarricadeThenHoldTheirPosts)
{
    DamagablePlayerObject& barricade = PlaceObstacle(true);
    EnemyController& bulwark = Place("bulwark", {2, 0});
    EnemyController& badger = Place("drum-badger", {2, -3});
    EnemyController& bell = Place("bell-spirit", {2, -3});
    // Stands where the badger stands, so missing the buffs is down to this flag and not to
    // distance.
    bell.cantGetBuff = true;
    session.Wait(8);
    // Eight seconds are spent behind the barricade at the origin; without it the enemy would have
    // walked on.
    EXPECT_GT(bulwark.Position().x, 0.8f);
    EXPECT_TRUE(session.WaitUntil([&] { return bulwark.attackBuffState && badger.moveSpeedBuffState; }, 10));
    EXPECT_FALSE(bell.attackBuffState);

    barricade.SetActive(false);
    session.Wait(20);
    // With the way free, they stop as far from the wall as their attack range, yet never strike
    // it.
    for (const EnemyController* enemy : {&bulwark, &badger, &bell})
        EXPECT_NEAR(enemy->Position().x, battle.castleWallFrontVector.x + enemy->finalAttackRange, 0.1);
    EXPECT_EQ(WallDamage(), 0);
}

TEST_F(EnemyKinds, ABuffedBlowAndAFlameDealTheirShare)
{
    EnemyController& turnip = Place("turnip", {-6, 0});
    turnip.ActivateAttackBuffState(0.5f, 10);
    ASSERT_TRUE(session.WaitUntil([&] { return WallDamage() > 0; }, 5));
    EXPECT_NEAR(WallDamage(), 1.5f * turnip.finalDamage, 0.01);
    Clear(turnip);

    EnemyController& kettle = Place("kettle", {-5, 0});
    // The steam hurts bit by bit, so the total depends on when it began; the tolerance of 30%
    // allows for that.
    session.Wait(2.4f);
    EXPECT_NEAR(WallDamage(), kettle.finalDamage, 0.3f * kettle.finalDamage) << "a second of steam";
}

TEST_F(EnemyKinds, TheBallIsTougherOnlyWhileItRolls)
{
    EnemyController& ball = Place("ball-mech");
    // Three rounds show that the bonus is taken off and put back whole: one added twice would read
    // 1 instead of 0.5 after a stun.
    for (int stun = 0; stun < 3; ++stun) {
        EXPECT_EQ(ball.defensePoint, 0.5f);
        ball.ActivateStunningState(0.25f);
        EXPECT_EQ(ball.defensePoint, 0);
        session.Wait(0.5f);
    }
}

TEST_F(EnemyKinds, ShellsExplodeOnlyWhenSpentInPlay)
{
    // Filling the pools must not set off the shells that are made for them.
    EXPECT_EQ(Effects("shellBurst"), 0);
    // Put back at once, without having lived out its time, the bomb counts as not spent.
    battle.enemyBulletObjectPooler->GetPooledObject("bomb", {5, 0})->SetActive(false);
    EXPECT_EQ(Effects("shellBurst"), 0);
    battle.enemyBulletObjectPooler->GetPooledObject("bomb", {5, 0});
    session.Wait(1.5f);
    EXPECT_EQ(Effects("shellBurst"), 1);

    // A pea has no burst, and asks for none.
    testing::internal::CaptureStderr();
    // A complaint about an effect that does not exist would go to the error stream, so that is
    // captured for the whole flight.
    const SceneObject* pea = battle.enemyBulletObjectPooler->GetPooledObject("pea", {-4, 0}, 180);
    EXPECT_TRUE(session.WaitUntil([&] { return !pea->IsActive(); }, 12));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

} // namespace
} // namespace qw
