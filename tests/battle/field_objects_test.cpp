/*
 * Checks arrows and barricades against enemies that stand still. The fixture starts a quiet battle
 * and stops the manager's routines, so that what a test spawns is what moves. Each test places its
 * targets first, sets perks or hit points on the fresh object before the next frame, and then lets
 * time run and reads the damage.
 */
#include "battle/barricade.h"
#include "battle/battle_test.h"
#include "battle/scene_names.h"
#include "enemies/enemy_controller.h"
#include "platform/content/content_library.h"
#include "platform/physics/box_collider.h"

namespace qw {
namespace {

// No hit in these tests comes near this amount, so an enemy is unhurt exactly when it still has
// it.
constexpr float kSturdy = 1e6f;

class FieldObjectsTest : public BattleTest {
protected:
    FieldObjectsTest()
    {
        BeginQuietBattle();
        game.StopAllRoutines();
    }

    /// An enemy that stands still, with its body centred there, and survives.
    EnemyController& Dummy(Vec2 center)
    {
        // The short wait lets the enemy begin its routines, so that stopping them afterwards
        // catches them. The shift is needed because the body's centre need not lie at the object's
        // position. Each call uses up 0.1 seconds, so enemies are placed before the arrow is shot.
        auto& enemy = *FindComponent<ObjectPooler>(Poolers::kEnemies).Spawn<EnemyController>("turnip", center);
        Wait(0.1f);
        enemy.StopAllRoutines();
        enemy.Object().Translate(center - enemy.Center());
        enemy.currentHp = enemy.finalMaxHp = kSturdy;
        return enemy;
    }

    // The arrow comes straight from the pool and belongs to no archer until a test sets its
    // shooter index.
    ArrowController& Shoot() { return *game.arrowObjectPooler->Spawn<ArrowController>("0", {-5, 0}); }

    // Armor is set before the spawn call and hit points after it. A blow struck before the next
    // frame therefore meets a barricade that is not yet filled up, as the last test needs.
    Barricade& BuildBarricade(float hp, float armor)
    {
        const Markup markup = Markup::Parse(R"(
            <Barricade>
                <SpriteRenderer name="Body" sprite="kit/white" order="10"/>
                <Object name="armor"/>
                <Object name="HpSet"><Object name="hpfg"/><Object name="armorfg"/></Object>
            </Barricade>)",
                                            "test.xml");
        auto& barricade = ContentLibrary::Current().Compile(markup).Instantiate({0, 1.5f}, 0).Require<Barricade>();
        barricade.basicArmor = armor;
        barricade.OnObjectSpawn();
        barricade.basicHP = hp;
        return barricade;
    }
};

TEST_F(FieldObjectsTest, AnArrowPiercesAsManyEnemiesAsItsWholeCount)
{
    const std::array row{&Dummy({-2, 0}), &Dummy({0, 0}), &Dummy({2, 0}), &Dummy({4, 0})};
    ArrowController& arrow = Shoot();
    // The fraction is dropped: 2.5 lets the arrow through two enemies, it stops in the third, and
    // the fourth stays unhurt.
    arrow.perkPenetrate = 2.5f;
    Wait(1);
    EXPECT_LT(row[2]->currentHp, kSturdy);
    EXPECT_EQ(row[3]->currentHp, kSturdy);
    EXPECT_FALSE(arrow.IsActive());
    EXPECT_EQ(mainArcher.currentStimpackAmount, 0) << "no archer shot it";
}

TEST_F(FieldObjectsTest, ARicochetTurnsToAnotherEnemyAndChargesTheShooterTwice)
{
    // This enemy stands three units off the straight path, so the arrow reaches it only by turning
    // at the one in front. Two hits give two gains.
    const EnemyController& aside = Dummy({-2, 3});
    Dummy({0, 0});
    ArrowController& arrow = Shoot();
    arrow.perkRicochet = 1;
    arrow.playerArrowInfoIndex = kMainArcher;
    Wait(1);
    EXPECT_LT(aside.currentHp, kSturdy);
    EXPECT_EQ(mainArcher.currentStimpackAmount, 2 * game.stimpackHitGainAmount);
}

TEST_F(FieldObjectsTest, AnArrowSweptOffTheFieldGivesBackItsEffects)
{
    ArrowController& arrow = Shoot();
    SceneObject* effect = game.addEffectObjectPooler->GetPooledObject("castle0", {});
    effect->SetParent(&arrow.Object());
    arrow.addedEffectsInObject.emplace_back(effect);
    GameManager::DeactiveAllPooledObjects();

    // The pool must hand out the very same arrow, or the checks would prove nothing. An effect
    // still attached to it would reappear with the new shot.
    ASSERT_EQ(&Shoot(), &arrow);
    EXPECT_FALSE(effect->IsActive());
    EXPECT_EQ(effect->Parent(), GameManager::pooledObjectsParent.Ptr());
}

TEST_F(FieldObjectsTest, DefenceComesBeforeArmorAndDamageBeyondArmorIsLost)
{
    Barricade& barricade = BuildBarricade(30, 10);
    barricade.basicDP = 0.5f;
    Wait(0.1f);
    // Standing at y 1.5 lowers the authored order from 10 by 1500.
    EXPECT_EQ(barricade.bodySpriteRenderes.First().order, -1490);

    // Defence halves the 8 to 4, leaving 6 of 10 armor. The 1000 becomes 500, and the 494 beyond
    // the armor never reach the hit points.
    barricade.TakeDamage(8);
    EXPECT_EQ(barricade.currentArmor, 6);
    barricade.TakeDamage(1000);
    EXPECT_FALSE(barricade.armorObject->IsActive());
    EXPECT_EQ(barricade.currentHp, 30);

    Wait(1);
    // With true the defence is left out: all 15 of the 30 are lost and the bar shows 0.5, where a
    // halved blow would show 0.75.
    barricade.TakeDamage(15, true);
    EXPECT_EQ(barricade.hpfgTransform->LocalScale().x, 0.5f);
    // The bar goes between 1.7 and 2.4 seconds after the latest hit. A countdown kept from the
    // blows one second earlier would have hidden it too soon.
    Wait(1.7f);
    EXPECT_TRUE(barricade.hpSetObject->IsActive());
    Wait(0.7f);
    EXPECT_FALSE(barricade.hpSetObject->IsActive());
}

TEST_F(FieldObjectsTest, ABarricadeDiesOnceAndNeverBeforeItHasItsHitPoints)
{
    Barricade& barricade = BuildBarricade(30, 0);
    // The barricade was built by hand, so it is counted by hand. Two fatal blows must take off
    // one, not two.
    game.currentBarricadeCreateCount = 1;
    barricade.TakeDamage(5);
    Wait(0.1f);
    EXPECT_TRUE(barricade.IsActive());

    barricade.TakeDamage(30);
    barricade.TakeDamage(30);
    EXPECT_FALSE(barricade.IsActive());
    EXPECT_EQ(game.currentBarricadeCreateCount, 0);
}

} // namespace
} // namespace qw
