/*
 * Checks the weapons that lab upgrades bring to the battlefield, and the creatures summoned there.
 * A test owns upgrades, which recalculates and starts their abilities in the running battle, or
 * takes a summon straight from the effect pool. It then places enemies, lets time run and reads
 * hit points, effect counts and marks. Both suites share one fixture, in which still enemies have
 * a fixed large number of hit points, so that small amounts of damage can be read off exactly.
 */
#include "battle/arrow_controller.h"
#include "battle/barricade.h"
#include "battle/field_weapons/electric_field.h"
#include "battle/field_weapons/furnace_field.h"
#include "battle/field_weapons/squirrel_bomb.h"
#include "battle/projectile_shield.h"
#include "core/lab_slots.h"
#include "skills/summons/melee_summon.h"
#include "skills/summons/tentacle.h"
#include "support/enemy_test.h"

namespace qw {
namespace {

// This also serves as a blow: once is enough to break the shield, and twice is enough to kill an
// enemy that has this many hit points.
constexpr float kSturdy = 10'000;

class FieldWeaponsTest : public EnemyTest {
protected:
    void Wait(float seconds) { Play("wait " + std::to_string(seconds)); }

    /// Gives the player a level of each upgrade, and starts what they bring.
    void Own(auto... slots)
    {
        ((DataManager::Instance().labUpgradeDataInfo[LabCategoryOf(slots)].level[slots] = 1), ...);
        // Setting a level does not reach the running battle by itself. The battle values are
        // worked out from the levels first, and then the abilities are started with them.
        battle.CalculateBattleRelatedLabAbility();
        battle.ActivateLabAbility();
    }

    /// An enemy that stands still and survives.
    EnemyController& Dummy(Vec2 position, const std::string& name = "turnip")
    {
        EnemyController& enemy = PlaceStill(name, kSturdy);
        enemy.SetPosition(position);
        return enemy;
    }

    // The tag must belong to a pool whose copies carry a T, as the result is used unchecked.
    // Damage, hit points and life time are written after the spawn, so whatever the spawn itself
    // reads is what the copy had before.
    template <class T = Summon>
    T& Call(std::string_view tag, Vec2 position, float lifeTime = 100)
    {
        T& summon = *battle.effectObjectPooler->Spawn<T>(tag, position);
        summon.basicDamage = 10;
        summon.basicHP = 80;
        summon.lifeTime = lifeTime;
        return summon;
    }

    // This holds only for enemies that began with kSturdy hit points. One brought by Place must be
    // given them first.
    static bool IsHurt(const EnemyController& enemy) { return enemy.currentHp < kSturdy; }
};

using SummonsTest = FieldWeaponsTest;

TEST_F(FieldWeaponsTest, ABarricadeHoldsAnEnemyUpUntilItBurstsIntoFlame)
{
    Own(FacilityLab::BarricadeExplosion);
    battle.barricadeMaxCreateCount = 1;
    battle.InitCreateCastleBarricade();
    ASSERT_EQ(battle.currentBarricadeCreateCount, 1);
    auto& barricade = SceneObject::FindTagged("Summon")->Require<Barricade>();
    // The barricade now stands between the wall and the enemy, which walks towards the wall from x
    // -4.
    barricade.SetPosition({-6, 0.4f});
    EnemyController& enemy = Place("turnip", {-4, 0});
    // The wait ends as the barricade breaks, so the wall is checked before the enemy can walk on
    // to it.
    session.WaitUntil([&] { return !barricade.IsActive(); }, 90);
    EXPECT_EQ(WallDamage(), 0);
    EXPECT_TRUE(enemy.burnedState);
    EXPECT_EQ(battle.currentBarricadeCreateCount, 0);
}

TEST_F(FieldWeaponsTest, TheShieldTakesTheBlowsAndIsRebuilt)
{
    Own(TowerLab::Shield);
    Place("turnip", {-2, 0});
    Wait(8);
    EXPECT_LT(battle.shield->currentHp, battle.shield->finalMaxHp);
    EXPECT_EQ(WallDamage(), 0);
    // The shield is broken in one blow to give the rebuilding time a known start. The two counts
    // fall 0.1 seconds before it is over and 0.4 seconds after.
    battle.shield->TakeDamage(kSturdy);
    Wait(battle.tower_castleShieldCreateTime - 0.1f);
    EXPECT_EQ(Effects("castleshield"), 0);
    Wait(0.5f);
    EXPECT_EQ(Effects("castleshield"), 1);
}

TEST_F(FieldWeaponsTest, AnArrowSetsOffALandedSquirrelOnce)
{
    Own(FacilityLab::SquirrelBombs, ChemicalLab::SquirrelBombMana);
    Wait(3);
    const SceneObject& bomb = *SceneObject::FindTagged("SquirrelBomb");
    // The enemy stands beside the bomb, off the arrows' line, so its damage comes from the blast.
    const EnemyController& enemy = Dummy(bomb.Position() + Vec2{1.1f, -0.6f});
    // Mana starts from zero so that the amount afterwards is the bonus. Two arrows follow, and a
    // second blast would show as 100 damage and a double bonus.
    battle.currentManaCount = 0;
    for (int i = 0; i < 2; ++i)
        battle.arrowObjectPooler->Spawn<ArrowController>("0", bomb.Position() - Vec2{0.7f, 0})->damage = 50;
    session.WaitUntil([&] { return !bomb.IsActive(); }, 0.5f);
    EXPECT_FLOAT_EQ(enemy.currentHp, kSturdy - 50);
    // A bonus of zero would also satisfy the equality below, so the gain itself is checked first.
    EXPECT_GT(battle.currentManaCount, 0);
    EXPECT_FLOAT_EQ(battle.currentManaCount, battle.chemical_squirrelBombManaBonus);
}

TEST_F(FieldWeaponsTest, AnUnshotSquirrelGoesOffByItselfWithTheMainArchersLatestArrow)
{
    auto& latest = *battle.arrowObjectPooler->Spawn<ArrowController>("0", {-20, 10});
    latest.damage = 70;
    // The arrow is out of play by the time of the blast, yet its damage of 70 must still be the
    // one used.
    latest.SetActive(false);
    battle.mainArrowControllerSample = &latest;
    Own(FacilityLab::SquirrelBombs);
    Wait(1.05f);
    const SceneObject& bomb = *SceneObject::FindTagged("SquirrelBomb");
    Wait(2);
    EnemyController& enemy = Dummy({0, 0});
    // The enemy's body is centred on the bomb, so that the blast is sure to reach it.
    enemy.Object().Translate(bomb.Position() - enemy.Center());

    // With the throw about one second in, the blast is due at about six. The waits add up to 5.85
    // seconds here and to 6.15 after the next one.
    Wait(2.8f);
    EXPECT_TRUE(bomb.IsActive()) << "five seconds from the throw";
    Wait(0.3f);
    EXPECT_FALSE(bomb.IsActive());
    EXPECT_FLOAT_EQ(enemy.currentHp, kSturdy - 70);
}

TEST_F(FieldWeaponsTest, TheElectricFieldSlowsWhoIsInsideAndForgetsTheDead)
{
    Own(FacilityLab::ElectricField, FacilityLab::ElectricFieldSlow);
    EnemyController& flier = Dummy({-5, 0}, "hornet");
    EnemyController& walker = Dummy({-5, 2});
    Wait(1);
    EXPECT_TRUE(IsHurt(flier));
    EXPECT_LT(flier.currentMoveSpeed, flier.finalMoveSpeed);

    // The flier leaves the field alive and the walker dies inside it, which are two different ways
    // out that the field has to notice.
    flier.SetPosition({3, 0});
    walker.TakeDamage(2 * kSturdy, false);
    // The pool gives the dead walker's copy to a new enemy outside the field. If the field still
    // remembered the dead one, the newcomer would be hurt.
    ASSERT_EQ(&Dummy({5, 2}), &walker);
    Wait(1);
    EXPECT_FLOAT_EQ(flier.currentMoveSpeed, flier.finalMoveSpeed);
    EXPECT_FALSE(IsHurt(walker));
}

TEST_F(FieldWeaponsTest, TheFurnaceScorchesAndMarksOnlyWalkers)
{
    Own(FacilityLab::FurnaceField, FacilityLab::Firebolts);
    const EnemyController& flier = Dummy({-5, 0}, "hornet");
    EnemyController& walker = Dummy({-5, 2});
    Wait(1);
    EXPECT_FALSE(IsHurt(flier) || flier.castleFireboltSpawn);
    EXPECT_TRUE(IsHurt(walker) && walker.castleFireboltSpawn);
    // The mark lasts only while the walker is inside, and has to go within 0.1 seconds of leaving.
    walker.SetPosition({3, 2});
    Wait(0.1f);
    EXPECT_FALSE(walker.castleFireboltSpawn);
}

TEST_F(FieldWeaponsTest, TheFistAndTheRecoveryComeOnceEach)
{
    Own(SpecialLab::FistMonster, SpecialLab::InstantRecovery);
    // The fist stays away with 0.6 of the wall left and comes by the time 0.4 is left. The full
    // blow after that is fatal and uses up the one recovery.
    battle.TakeDamage(0.4f * kWallHp, 0);
    EXPECT_EQ(Effects("FistMonster"), 0);
    battle.TakeDamage(0.2f * kWallHp, 0);
    battle.TakeDamage(kWallHp, 0);
    EXPECT_EQ(Effects("FistMonster"), 1);
    EXPECT_FLOAT_EQ(battle.currentCastleHP, battle.special_recoveryCastleHPInstantly * kWallHp);

    const EnemyController& enemy = Dummy({2, 0});
    Wait(4);
    EXPECT_TRUE(IsHurt(enemy));
    // Nothing is left to save the wall a second time, so the battle ends.
    battle.TakeDamage(kWallHp, 0);
    EXPECT_FALSE(GameManager::battleState);
}

TEST_F(FieldWeaponsTest, EverythingThatRepeatsStartsAndNothingFollowsIntoTheLobby)
{
    Own(FacilityLab::AutoBarricades, FacilityLab::CastleRegeneration, FacilityLab::ElectricField,
        FacilityLab::FurnaceField, ChemicalLab::Skeletons, SpecialLab::BlackHoles);
    // Regeneration can only show on a wall that is already damaged.
    battle.currentCastleHP = kWallHp / 2;
    Wait(1.5f);
    EXPECT_EQ(battle.currentBarricadeCreateCount, battle.facility_autoBarricadeCreateCount);
    // One more than the opening number proves that the repeated spawning has begun too.
    EXPECT_EQ(Effects("s15"), battle.chemical_initSkeletonSpawnCount + 1);
    EXPECT_EQ(Effects("p24"), 1);
    EXPECT_GT(battle.currentCastleHP, kWallHp / 2);

    battle.TakeDamage(2 * kWallHp, 0);
    // The five seconds in the lobby give any routine that is still running the time to bring
    // another summon, which the last step would find.
    Play("until shown:ResultBackButton == true 10\nwait 2\ntap ResultBackButton\nwait 5\nexpect tagged:Summon == 0");
    EXPECT_FALSE(battle.electricField->IsActive() || battle.furnaceField->IsActive());
}

TEST_F(SummonsTest, AnUnhurtSummonLastsHalfItsLifeTime)
{
    const Summon& broodling = Call("s2", {0, 0}, 8);
    Wait(3.9f);
    // The numbers fit a steady loss of 80 / 8 = 10 every half second: seven steps by 3.9 seconds
    // leave 10, and the eighth, at 4 seconds, takes the rest.
    EXPECT_FLOAT_EQ(broodling.currentHp, 10);
    Wait(0.4f);
    EXPECT_FALSE(broodling.IsActive());
    // Any one of the three death effects may appear, so they are counted together.
    EXPECT_EQ(Effects("deBro0") + Effects("deBro1") + Effects("deBro2"), 1);
}

TEST_F(SummonsTest, ThoseOnFootStrikeWalkersAndAreStruckBack)
{
    for (const char* tag : {"s2", "s15"}) {
        SCOPED_TRACE(tag);
        // The flier stands nearer than the walker, so a summon that did not tell them apart would
        // strike it first.
        const EnemyController& flier = Dummy({0.5f, 0}, "hornet");
        EnemyController& walker = Place("turnip", {2, 1});
        walker.currentHp = kSturdy;
        // With so long a life ageing takes next to nothing, and a fall from 80 to below 79 has to
        // come from the walker's blows.
        const Summon& summon = Call(tag, {0, 0}, 1e9f);
        Wait(6);
        EXPECT_FALSE(IsHurt(flier));
        EXPECT_TRUE(IsHurt(walker));
        EXPECT_LT(summon.currentHp, 79);
        GameManager::DeactiveAllPooledObjects();
    }
}

TEST_F(SummonsTest, ATargetFoundAtTheHandOutIsKeptForThatLifeOnly)
{
    auto& summon = Call<MeleeSummon>("s2", {0, 0});
    // The starting action is written on the copy before it goes back to the pool, so that the next
    // life begins with it.
    summon.initAction = Summon::Action::Roam;
    summon.SetActive(false);
    EnemyController& enemy = Dummy({0, 0});
    ASSERT_EQ(&Call<MeleeSummon>("s2", {0, 0}), &summon);
    // No frame has run since the hand-out, so the target was found during the spawn itself.
    EXPECT_EQ(summon.targetEnemy.Ptr(), &enemy);

    enemy.TakeDamage(2 * kSturdy, false);
    // The dead target's copy returns as a new enemy at x 7. The summon must not take it for the
    // old target and go after it.
    ASSERT_EQ(&Dummy({7, 0}), &enemy);
    Wait(2);
    EXPECT_FALSE(IsHurt(enemy));
    EXPECT_EQ(summon.currentAction, Summon::Action::Roam);
}

TEST_F(SummonsTest, AnEnemyThatGoesUnderIsDroppedInTheMiddleOfTheFight)
{
    EnemyController& enemy = Dummy({0.5f, 0});
    const auto& summon = Call<MeleeSummon>("s2", {0, 0}, 1e9f);
    ASSERT_TRUE(session.WaitUntil([&] { return IsHurt(enemy); }, 6));
    ASSERT_EQ(summon.currentAction, Summon::Action::Attack);
    // An enemy underground has this collider off. The wait before made sure that the summon is
    // already in the middle of its attack.
    enemy.softBoxCollider->SetEnabled(false);
    const float health = enemy.currentHp;
    Wait(4);
    EXPECT_EQ(enemy.currentHp, health);
    EXPECT_EQ(summon.targetEnemy.Ptr(), nullptr);
    EXPECT_EQ(summon.currentAction, Summon::Action::Roam);
}

TEST_F(SummonsTest, TheMawLashesAsManyAsItHasTentaclesInTheStripBeforeIt)
{
    // The first enemy is nearest along x but stands 2.5 above the strip. The next two use up both
    // tentacles, so the last is spared. Each lash costs the 10 that Call sets.
    const std::array enemies{&Dummy({-6, 2.5f}), &Dummy({-3, 0}), &Dummy({-2, 0}), &Dummy({-1, 0})};
    Call<Tentacle>("s14", {-6.5f, 0}).tentacleCount = 2;
    Wait(1.5f);
    const std::array expected{kSturdy, kSturdy - 10, kSturdy - 10, kSturdy};
    for (size_t i = 0; i < enemies.size(); ++i)
        EXPECT_FLOAT_EQ(enemies[i]->currentHp, expected[i]) << i;
}

} // namespace
} // namespace qw
