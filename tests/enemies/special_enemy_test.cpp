/*
 * Covers enemies with skills or hiding phases: hatching, summoning, cloaking, burrowing and
 * stepping aside. Timed waits are placed on both sides of each change, and hiding is tested from
 * outside, with a ray, a real arrow or the archers' own aim. What ties the hiding tests together
 * is that the body's animator and the collider must go and come back together, also when a pooled
 * copy starts a new life.
 */
#include "battle/arrow_controller.h"
#include "core/data_manager.h"
#include "platform/animation/animator.h"
#include "support/enemy_test.h"

namespace qw {
namespace {

class SpecialEnemies : public EnemyTest {
protected:
    /// Looses one of the main archer's arrows level with the target's middle, from a little way off, and tells whether
    /// it struck the target. An arrow that did not flies on past it.
    bool ArrowStrikes(const EnemyController& target)
    {
        // Armor is included, because an arrow it stops has struck too, without costing any health.
        const float health = target.currentHp + target.currentArmor;
        battle.ShootingMainArrow(kMainArcher);
        ArrowController& arrow = *battle.mainArrowControllerSample;
        const Vec2 middle = target.Center();
        // The arrow just shot is moved and turned to fly level to the right from 2.5 units away,
        // so the archer's aim plays no part.
        arrow.SetPosition(middle - Vec2{2.5f, 0});
        arrow.Object().SetRotation(0);
        session.Wait(0.4f);
        const bool struck = target.currentHp + target.currentArmor < health;
        // Failing to hurt is not enough: the arrow must still be flying beyond the target, or it
        // may have ended early or never got there.
        if (!struck) {
            EXPECT_TRUE(arrow.IsActive());
            EXPECT_GT(arrow.Position().x, middle.x + 1);
        }
        return struck;
    }
};

TEST_F(SpecialEnemies, ABroodHatchesOnItsTimerEvenWhileStunned)
{
    const auto chicks = [&] { return InUse(*spawner.enemyObjectPooler, "chick"); };
    EnemyController& brood = Place("EyeBrood");
    session.Wait(5.5f);
    // The stun lasts from 5.5 to 10.5 s. The first chick comes between 5.8 and 7.1 s, well inside
    // it, and the second by 13.3 s.
    brood.ActivateStunningState(5);
    session.Wait(0.3f);
    EXPECT_EQ(brood.currentAction, EnemyAction::Stun);
    EXPECT_EQ(chicks(), 0);
    session.Wait(1.3f);
    EXPECT_EQ(chicks(), 1);
    session.Wait(6.2f);
    EXPECT_EQ(chicks(), 2);
    for (const SceneObject* enemy : SceneObject::FindAllTagged("Enemy"))
        EXPECT_FALSE(enemy->Require<EnemyController>().spawnedByBoss);
}

TEST_F(SpecialEnemies, AHereticSummonsInsideTheFieldOrHurriesEverybody)
{
    EnemyController& heretic = Place("Heretic", {8, 2});
    // Held in place near the corner of the field, where summons set around it could otherwise land
    // outside.
    heretic.currentMoveSpeed = 0;
    heretic.SwitchTo(EnemyAction::Skill1);
    ASSERT_TRUE(session.WaitUntil([&] { return InUse(*spawner.enemyObjectPooler, "impling") == 3; }, 2));
    for (const SceneObject* enemy : SceneObject::FindAllTagged("Enemy")) {
        EXPECT_LE(enemy->Position().x, GameManager::maxX);
        EXPECT_LE(enemy->Position().y, GameManager::maxY);
    }
    // The heretic itself is among the enemies checked, so the haste has to reach its caster as
    // well.
    heretic.SwitchTo(EnemyAction::Skill2);
    session.Wait(0.5f);
    for (const SceneObject* enemy : SceneObject::FindAllTagged("Enemy"))
        EXPECT_FLOAT_EQ(enemy->Require<EnemyController>().moveSpeedBuffPercent, 0.2f);
}

TEST_F(SpecialEnemies, NothingMeetsACloakedReaperAndItAttacksInFullView)
{
    EnemyController& reaper = Place("Reaper");
    // A ray along the reaper's path that sees only the enemies' layer, so it finds nothing once
    // the collider is off.
    const auto inTheWay = [&] {
        return static_cast<bool>(Physics::Raycast({-6, 0.8f}, {1, 0}, 20, LayerMask::Of("EnemyObject")));
    };
    // The checks fall at 2.3, 2.7, 3.8 and 4.2 s: in view, cloaked, still cloaked, in view again.
    for (const auto& [wait, expected] : {std::pair{2.3f, true}, {0.4f, false}, {1.1f, false}, {0.4f, true}}) {
        session.Wait(wait);
        EXPECT_EQ(inTheWay(), expected);
    }
    ASSERT_TRUE(session.WaitUntil([&] { return !inTheWay(); }, 4));
    // Moved to the wall the moment it cloaks, so its attack falls in the hidden phase and has to
    // end it early.
    reaper.SetPosition({-6.2f, 0});
    ASSERT_TRUE(session.WaitUntil([&] { return WallDamage() > 0; }, 0.8f));
    EXPECT_TRUE(reaper.softBoxCollider->IsEnabled());
    EXPECT_EQ(reaper.bodySpriteRenderes.First().color.a, 1);
}

TEST_F(SpecialEnemies, ArrowsFlyThroughACloakedReaperAndABuriedCarrot)
{
    EnemyController& reaper = Place("Reaper");
    reaper.currentMoveSpeed = 0;
    ASSERT_TRUE(session.WaitUntil([&] { return !reaper.bodyAnimator->IsActive(); }, 3));
    EXPECT_FALSE(ArrowStrikes(reaper));
    ASSERT_TRUE(session.WaitUntil([&] { return reaper.bodyAnimator->IsActive(); }, 2));
    EXPECT_TRUE(ArrowStrikes(reaper));
    // Out of the way, or the arrows meant for the carrot might meet the reaper instead.
    reaper.SetActive(false);

    EnemyController& carrot = Place("CarrotWall");
    session.Wait(0.5f);
    // Moving means underground and idle means above it, which is what tells the two shots apart.
    ASSERT_EQ(carrot.currentAction, EnemyAction::Move);
    EXPECT_FALSE(ArrowStrikes(carrot));
    ASSERT_TRUE(session.WaitUntil([&] { return carrot.currentAction == EnemyAction::Idle; }, 4));
    EXPECT_TRUE(ArrowStrikes(carrot));
}

TEST_F(SpecialEnemies, TheArchersAimPastAnEnemyThatHasGoneUnder)
{
    const PlayerArrowInfo& archer = battle.playerArrowInfo[kMainArcher];
    EnemyController& first = PlaceStill("turnip", 1e6f, {6, 2});
    const EnemyController& second = PlaceStill("turnip", 1e6f, {6, -3});
    DataManager::Instance().autoShoot = true;
    battle.ShootArrow();
    // The angle of the next arrow to leave.
    const auto nextShot = [&] {
        // The count is taken first and a rise awaited, so the angle belongs to a shot made after
        // the call.
        const int shots = archer.shootArrowCount;
        EXPECT_TRUE(session.WaitUntil([&] { return archer.shootArrowCount > shots; }, 3));
        return battle.mainArrowControllerSample->Object().Rotation();
    };
    const auto angleTo = [&](const EnemyController& enemy) {
        return AngleOf(enemy.Center() - archer.shootPos->Position());
    };
    // One shot is let go unchecked here and again after the change, since it may have been aimed
    // beforehand.
    nextShot();
    EXPECT_NEAR(nextShot(), angleTo(first), 0.5f);
    // Only the collider goes; the enemy stays in place, alive and nearer to the archer's line, so
    // the aim must depend on the collider.
    first.softBoxCollider->SetEnabled(false);
    nextShot();
    EXPECT_NEAR(nextShot(), angleTo(second), 0.5f);
}

TEST_F(SpecialEnemies, AReaperThatDiedCloakedComesBackInView)
{
    EnemyController& reaper = Place("Reaper");
    // Falls within the cloaked phase, which the test above finds between 2.7 and 3.8 s.
    session.Wait(3);
    ASSERT_TRUE(reaper.TakeDamage(1e6f, false));
    EnemyController* again = spawner.SpawnEnemyAt("Reaper", {8, 0});
    // A different copy would never have been cloaked, and the checks below would pass for nothing.
    ASSERT_EQ(again, &reaper);
    again->initAction = EnemyAction::Idle;
    // Shorter than the time to its first cloak, so being in view can only come from the fresh
    // start.
    session.Wait(0.2f);
    EXPECT_TRUE(reaper.bodyAnimator->IsActive());
    EXPECT_TRUE(reaper.softBoxCollider->IsEnabled());
}

TEST_F(SpecialEnemies, ASpearmanStepsAsideOnHisWayToTheWall)
{
    EnemyController& spearman = Place("Spearman");
    // Walks straight for 2.4 s and must be stepping aside by 2.6 s.
    session.Wait(2.4f);
    EXPECT_EQ(spearman.Position().y, 0);
    session.Wait(0.2f);
    EXPECT_EQ(spearman.currentAction, EnemyAction::UpdownMove);
    ASSERT_TRUE(session.WaitUntil([&] { return spearman.currentAction == EnemyAction::Move; }, 5));
    // Up or down are both fine, so only the distance is checked. Afterwards the spearman still has
    // to reach the wall.
    EXPECT_GT(std::abs(spearman.Position().y), 1.7f);
    EXPECT_TRUE(session.WaitUntil([&] { return WallDamage() > 0; }, 30));
}

} // namespace
} // namespace qw
