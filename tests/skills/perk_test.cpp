/*
 * Checks that each perk has a visible effect at all, by comparing an arrow that carries it with a
 * plain one. Cases pairs every perk with a measure and with the kind of enemy that brings the perk
 * out. Highest then shoots such an enemy again and again and keeps the greatest value the measure
 * reaches. The plain run has to come first, because its result is the mark that the run with the
 * perk must beat and the point at which that run may stop.
 */
#include "battle/arrow_controller.h"
#include "core/data_manager.h"
#include "support/enemy_test.h"
#include "tables/perk_ids.h"

namespace qw {
namespace {

constexpr float kSturdy = 100'000;
// An upper limit for perks that work by chance; a run ends as soon as one shot shows the effect.
constexpr int kMostShots = 400;
constexpr int kFramesWatched = 30;
constexpr int kPerkLevel = 5;

/// What one arrow, shot at one enemy, has brought about so far.
struct Shot {
    // References, so a measure reads the arrow and the enemy as they are in the frame in which it
    // is called.
    const ArrowController& arrow;
    const EnemyController& enemy;
    const GameManager& battle;
    std::function<int(std::string_view)> effects;
    int arrowsInTheAir;

    // Twice kSturdy covers full health and full armor together. An enemy without armor thus starts
    // at 100,000 instead of 0, which does no harm, as the plain run on the same kind of enemy
    // starts there too.
    float Damage() const { return 2 * kSturdy - enemy.currentHp - enemy.currentArmor; }
    const PlayerArrowInfo& Archer() const { return battle.playerArrowInfo[kMainArcher]; }
};

enum class Target { Plain, Frail, Flying, Armored, Mutated, Burning, HitBefore };

struct PerkCase {
    PerkId perk;
    /// The perk must raise this.
    std::function<float(const Shot&)> measure;
    Target target = Target::Plain;
};

// Keeps a view of the tag and not a copy, so it is meant for string literals.
auto Spawns(std::string_view tag)
{
    return [tag](const Shot& shot) { return shot.effects(tag); };
}

// The expression reads the shot as s. The cast turns a state that is true or false into 1 or 0, so
// being set counts as a rise.
#define MEASURE(expression) [](const Shot& s) { return static_cast<float>(expression); }

std::vector<PerkCase> Cases()
{
    using enum PerkId;
    using enum Target;
    // The measure is taken where the effect shows. HeavyBlow is read from the arrow, since with a
    // critical rate of 0 it would never reach the damage, and perks that act on a death get a
    // Frail enemy, which one arrow kills.
    return {
        {Whetted, &Shot::Damage},
        {QuickDraw, MEASURE(s.arrow.attackRate)},
        {KeenEye, &Shot::Damage},
        {HeavyBlow, MEASURE(s.arrow.criticalDamage)},
        {FirstStrike, &Shot::Damage},
        {ShellCracker, &Shot::Damage, Armored},
        {Fowler, &Shot::Damage, Flying},
        {MonsterHunter, &Shot::Damage, Mutated},
        {Seeker, Spawns("p08")},
        {PartingShot, Spawns("p09"), Frail},
        {Kindle, MEASURE(s.enemy.burnedState)},
        {Venom, MEASURE(s.enemy.poisoningState)},
        {Shove, MEASURE(s.enemy.Position().x)},
        {Pickpocket, Spawns("getgold")},
        {Thrill, MEASURE(s.Archer().currentStimpackAmount), Frail},
        {ManaTap, MEASURE(s.battle.currentManaCount)},
        {GiantSlayer, &Shot::Damage},
        {ThirdStrike, Spawns("p11")},
        {Barbs, MEASURE(s.enemy.glueState)},
        {Cruelty, &Shot::Damage, Burning},
        {Bullseye, MEASURE(s.enemy.isDead)},
        {Splinters, Spawns("p15")},
        {Trident, &Shot::arrowsInTheAir},
        {Guardian, Spawns("p17")},
        {PerkId::Ricochet, MEASURE(s.arrow.perkRicochet)},
        {Pop, Spawns("smallexplo")},
        {Gash, MEASURE(s.enemy.bleedingState)},
        {Daze, MEASURE(s.enemy.stunningState)},
        {Frostbite, MEASURE(s.enemy.finalMoveSpeed - s.enemy.currentMoveSpeed)},
        {Weariness, MEASURE(s.enemy.currentAttackSpeed)},
        {Mark, MEASURE(s.enemy.markState)},
        {Mason, MEASURE(s.battle.currentCastleHP)},
        {Tailwind, MEASURE(s.arrow.currentMoveSpeed)},
        {Crescendo, &Shot::Damage, HitBefore},
        {FuneralPyre, Spawns("p22"), Frail},
        {Fan, &Shot::arrowsInTheAir},
        {Rift, Spawns("p24"), Frail},
        {Skewer, MEASURE(s.arrow.Position().x)},
        {Shadow, Spawns("p26")},
        {Whirl, Spawns("p27")},
        {Sunlance, Spawns("p28")},
        {Chain, Spawns("p29")},
        {Blast, Spawns("bigexplo")},
        {Hatchery, Spawns("s2"), Frail},
        {Scorch, Spawns("ff")},
        {Blight, Spawns("rf")},
        {Frenzy, MEASURE(s.Archer().currentStimpackAmount)},
        {Trophy, MEASURE(s.Archer().perkAccumulateAddDamageWhenKillEnemy), Frail},
    };
}

class Perks : public EnemyTest {
protected:
    EnemyController& PlaceTarget(Target target)
    {
        EnemyController& enemy = Place(target == Target::Flying ? "hornet" : "turnip", {0, 0});
        // ResetAction comes after the change of action and has to follow it.
        enemy.currentAction = EnemyAction::Dead; // Stands still.
        enemy.ResetAction();
        enemy.finalMaxHp = enemy.currentHp = target == Target::Frail ? 1 : kSturdy;
        enemy.currentArmor = target == Target::Armored ? kSturdy : 0;
        enemy.mutation = target == Target::Mutated;
        enemy.burnedState = target == Target::Burning;
        // A count of 3 stands for hits already taken, which a perk that grows with repeated hits
        // needs on the first arrow.
        enemy.perkAccumulateCount = target == Target::HitBefore ? 3 : 0;
        return enemy;
    }

    /// The highest that the measure comes to, over many shots from four units away.
    float Highest(const PerkCase& tried, bool withPerk)
    {
        PlayerArrowInfo& archer = battle.playerArrowInfo[kMainArcher];
        // Below any count or damage, so the first reading replaces it.
        float highest = -1;
        // The archer's own shot counter drives the loop, so perks that act on every few shots get
        // their turn. Without a perk there is no chance to wait for, and three shots are enough.
        for (archer.shootArrowCount = 1; archer.shootArrowCount <= (withPerk ? kMostShots : 3);
             ++archer.shootArrowCount) {
            GameManager::DeactiveAllPooledObjects();
            // Gains would otherwise pile up from shot to shot and look like the work of one arrow.
            // The wall starts at half so that a repair has room to show.
            battle.currentManaCount = archer.currentStimpackAmount = archer.perkAccumulateAddDamageWhenKillEnemy = 0;
            battle.currentCastleHP = kWallHp / 2;
            const EnemyController& enemy = PlaceTarget(tried.target);
            // Spawned directly and not through the archer, so the arrow carries nothing but the
            // values set here.
            auto& arrow =
                *battle.arrowObjectPooler->Spawn<ArrowController>(archer.arrowName, enemy.Center() - Vec2{4.5f, 0});
            arrow.playerArrowInfoIndex = kMainArcher;
            arrow.damage = 100;
            arrow.attackRate = arrow.criticalDamage = 1;
            arrow.criticalRate = 0;
            // The perk's number holds both its type and its place within the type, taken apart by
            // division and remainder.
            const int number = static_cast<int>(tried.perk);
            if (withPerk)
                arrow.ApplyPerk(number / kPerksPerType, number % kPerksPerType, kPerkLevel, kMainArcher);

            // The measure is read before the first frame runs, which catches what the perk does to
            // the arrow at once. Reading on in each frame catches effects that come and go.
            for (int frame = 0; frame < kFramesWatched; ++frame, session.RunFrame())
                highest =
                    std::max(highest, tried.measure({arrow, enemy, battle, [this](auto tag) { return Effects(tag); },
                                                     InUse(*battle.arrowObjectPooler, archer.arrowName)}));
            if (withPerk && highest > without)
                break;
        }
        return highest;
    }

    // The plain result for the perk being tried. The test must set it before it calls Highest with
    // the perk, which reads it to stop early.
    float without = 0;
};

TEST_F(Perks, EachOneDoesWhatAPlainArrowDoesNot)
{
    // A perk added without a case fails here.
    ASSERT_EQ(Cases().size(), Index(PerkId::Count));
    for (const PerkCase& tried : Cases()) {
        without = Highest(tried, false);
        // Where in a physics step a plain arrow is stopped varies a little.
        without += tried.perk == PerkId::Skewer ? 1 : 0;
        EXPECT_GT(Highest(tried, true), without) << "perk " << static_cast<int>(tried.perk);
    }
}

} // namespace
} // namespace qw
