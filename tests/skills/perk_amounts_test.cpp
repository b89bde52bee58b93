/*
 * Gives the main archer a single perk and measures its exact amounts: damage, chance, angles,
 * durations and reach. PerkTest first fires a plain shot to learn the ordinary attack rate and
 * element, and its helpers then place dummies, land hits at once and compare losses with the
 * perk's amount, kept in a. EveryPerk runs one case per perk number, and the tests after it cover
 * how perks and their effects behave when they combine, expire or meet reused objects. Effects,
 * arrows and enemies come from pools, so clearing the field before a trial matters throughout.
 */
#include "battle/arrow_controller.h"
#include "core/data_manager.h"
#include "platform/physics/body.h"
#include "platform/render/sprite_renderer.h"
#include "skills/attackable_object.h"
#include "skills/perks/hell_laser.h"
#include "skills/perks/lightning_chain.h"
#include "skills/perks/wormhole.h"
#include "skills/skill_manager.h"
#include "skills/summons/summon.h"
#include "support/enemy_test.h"
#include "support/perk_setup.h"

namespace qw {
namespace {

using enum PerkId;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

constexpr float kDamage = 100;
// High enough to outlast long runs of hits, and also the yardstick for an instant kill, since a
// hit worth more than this cannot be ordinary damage.
constexpr float kHp = 10'000;

/// The main archer shoots level, for 100 and with no critical hits, at enemies that stand still.
class PerkTest : public EnemyTest {
protected:
    // The members below are initialized before this body runs, so archer can be used at once. The
    // plain shot has to come after the perk is removed, or plainRate would already hold a bonus.
    PerkTest()
    {
        archer.attackDamage = kDamage;
        archer.criticalRate = 0;
        archer.arrowPerk = Perk::None();
        archer.holdHand->SetRotation(0);
        archer.shootArrowCount = 0;
        plainRate = Shoot().attackRate;
        element = battle.mainArrowControllerSample->elementalAttribute;
        // The plain shot must not count toward perks that act on a certain shot, such as every
        // fifth, and its arrow must not stay in the air.
        archer.shootArrowCount = 0;
        GameManager::DeactiveAllPooledObjects();
    }

    // Moves the enemy by the difference between the wanted point and its center, because its
    // position need not be its center. With the arrow's own element and no defense or armor, a
    // plain hit costs exactly kDamage.
    EnemyController& Dummy(Vec2 center)
    {
        EnemyController& enemy = PlaceStill("turnip", kHp);
        enemy.Object().Translate(center - enemy.Center());
        enemy.elementalAttribute = element;
        enemy.mutation = false;
        enemy.defensePoint = enemy.currentArmor = 0;
        return enemy;
    }
    EnemyController& Dummy() { return Dummy(InLine(0)); }
    // A point at the height of the bow, which a level arrow passes.
    Vec2 InLine(float x) const { return {x, archer.shootPos->Position().y}; }
    // Holds only for an enemy that began at kHp, and leaves armor out; Hit counts both.
    static float Lost(const EnemyController& enemy) { return kHp - enemy.currentHp; }

    // Returns the arrow of the last shot. The reference is into the pool, so after a clearing the
    // same object can come back as another arrow.
    ArrowController& Shoot(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            battle.ShootingMainArrow(kMainArcher);
        return *battle.mainArrowControllerSample;
    }

    /// Lands a shot at once, and returns the armor and health that it took.
    float Hit(EnemyController& enemy)
    {
        // Armor is counted with health so that a hit absorbed by armor still shows its full size.
        const float before = enemy.currentHp + enemy.currentArmor;
        ArrowController& arrow = Shoot();
        arrow.SetPosition(enemy.Center());
        // Calls the collision handler directly on an arrow moved into place, so no time passes and
        // nothing else on the field can be hit first.
        arrow.OnTriggerEnter(*enemy.softBoxCollider);
        return before - (enemy.currentHp + enemy.currentArmor);
    }

    void Kill()
    {
        EnemyController& victim = Dummy();
        victim.currentHp = 1;
        Hit(victim);
    }

    // Lists the active copies in the order of the pool, not of their spawning, and tests that
    // index the result rely on that order. The tag has to be one that the pooler holds.
    template <class T>
    static std::vector<T*> Out(const ObjectPooler& pooler, std::string_view tag)
    {
        std::vector<T*> out;
        for (SceneObject* copy : std::ranges::find(pooler.pools, tag, &ObjectPooler::Pool::tag)->PooledObjects)
            if (copy->IsActive())
                out.push_back(&copy->Require<T>());
        return out;
    }
    template <class T = AttackableObject>
    std::vector<T*> Out(std::string_view tag) const
    {
        return Out<T>(effects, tag);
    }
    std::vector<ArrowController*> Arrows() const
    {
        return Out<ArrowController>(*battle.arrowObjectPooler, archer.arrowName);
    }

    /// Expects one shot for each angle, all of that damage.
    template <class T>
    static void ExpectVolley(const std::vector<T*>& shots, float damage, const std::vector<float>& angles)
    {
        // Angles are gathered in pool order and compared one by one. Pointwise also fails when the
        // two lists differ in length, so this checks the number of shots as well.
        std::vector<float> seen;
        for (const T* shot : shots) {
            EXPECT_NEAR(shot->damage, damage, 0.01f);
            seen.push_back(AngleOf(shot->Object().Right()));
        }
        EXPECT_THAT(seen, Pointwise(FloatNear(0.01f), angles));
    }

    /// Expects trials on a cleared field to succeed at that rate, and leaves the field as a successful one does.
    void ExpectChance(float chance, const std::function<bool()>& trial)
    {
        // The tolerance is 3.5 standard deviations of the mean of 600 trials. For a chance of 0.15
        // that is 3.5 x sqrt(0.15 x 0.85 / 600), about 0.051. The chance must lie between 0 and 1,
        // and at either end the tolerance is zero.
        constexpr int kTrials = 600;
        // The field is cleared before the trial, or an effect left by an earlier success would be
        // counted again.
        const auto run = [&] { return GameManager::DeactiveAllPooledObjects(), trial(); };
        float successes = 0;
        for (int i = 0; i < kTrials; ++i)
            successes += run() ? 1.0f : 0.0f;
        EXPECT_NEAR(successes / kTrials, chance, 3.5f * std::sqrt(chance * (1 - chance) / kTrials));
        // The last counted trial may have failed, so trials go on until one succeeds and its
        // effect can be examined. If none does, the exception ends the test before the caller
        // reads an effect that is not there.
        for (int i = 0; i < kTrials; ++i)
            if (run())
                return;
        throw std::runtime_error("it never happens");
    }
    void ExpectOnShot(float chance, std::string_view tag)
    {
        ExpectChance(chance, [&] { return Shoot(), Effects(tag) > 0; });
    }
    // Leaves target at the dummy of the successful trial, which the caller may then inspect.
    void ExpectOnHit(float chance, std::string_view tag)
    {
        ExpectChance(chance, [&] { return Hit(*(target = &Dummy())), Effects(tag) > 0; });
    }
    void ExpectOnKill(float chance, std::string_view tag)
    {
        ExpectChance(chance, [&] { return Kill(), Effects(tag) > 0; });
    }
    void ExpectPayout(float& purse)
    {
        // The purse is set back to 1 for each trial, and only a gain of exactly the amount is a
        // success. One check thus covers both the chance and the size of the payout.
        ExpectChance(0.1f, [&] { return purse = 1, Hit(Dummy()), std::abs(purse - (1 + a)) < 0.01f; });
    }
    /// Expects the bonus only once `qualify` has been done to the enemy.
    void ExpectBonus(const std::function<void(EnemyController&)>& qualify)
    {
        // The enemy starts at exactly half health, where even FirstStrike gives nothing. The same
        // enemy is hit before and after qualifying, so the condition is the one thing that
        // changes.
        EnemyController& enemy = Dummy();
        enemy.currentHp = kHp / 2;
        EXPECT_NEAR(Hit(enemy), kDamage, 0.01f);
        qualify(enemy);
        EXPECT_NEAR(Hit(enemy), Boosted(), 0.01f);
    }
    void ExpectLossOverTime(EnemyController& enemy, float seconds, float loss)
    {
        // Full health again, so that the hit that started the effect is left out of the loss.
        enemy.currentHp = kHp;
        session.Wait(seconds);
        EXPECT_NEAR(Lost(enemy), loss, 0.05f);
    }
    void ExpectBlast(std::string_view tag, float radius)
    {
        ExpectOnHit(0.2f, tag);
        // The arrow and the blast both hurt the target. With an amount of 0.5 it loses 100 + 0.2 x
        // 150 = 130.
        EXPECT_NEAR(Lost(*target), kDamage + 0.2f * Boosted(), 0.01f);
        // The blast reaches an enemy by the edge of its box, not by its center. With a radius of
        // 0.75, one neighbor's near edge lies at 0.65 and the other's at 0.85.
        const float halfWidth = target->softBoxCollider->Bounds().max.x - target->Center().x;
        const EnemyController& inside = Dummy(InLine(halfWidth + radius - 0.1f));
        const EnemyController& outside = Dummy(InLine(halfWidth + radius + 0.1f));
        // At a chance of 0.2 a hit, forty hits all fail to set off a blast about once in 7500
        // runs.
        for (int i = 0; i < 40; ++i)
            Hit(*target);
        EXPECT_GT(Lost(inside), 0);
        EXPECT_EQ(Lost(outside), 0);
    }
    // Here the amount is the chance, so the damage stays plain. The affliction still holds after
    // 4.5 seconds, and the floor must be gone by 6.
    void ExpectFloor(std::string_view tag, const std::function<bool()>& afflicted)
    {
        ExpectOnHit(a, tag);
        EXPECT_EQ(Out(tag).at(0)->damage, kDamage);
        session.Wait(4.5f);
        EXPECT_TRUE(afflicted());
        EXPECT_TRUE(session.WaitUntil([&] { return Effects(tag) == 0; }, 1.5f));
    }

    float Boosted() const { return kDamage * (1 + a); }

    PlayerArrowInfo& archer = battle.playerArrowInfo[kMainArcher];
    ObjectPooler& effects = *battle.effectObjectPooler;
    ElementalAttribute element{};
    float plainRate = 0;
    /// The amount of the perk under test.
    float a = 0;
    // Points into the pool, so it means the dummy of the latest trial only until the next
    // clearing.
    EnemyController* target = nullptr;
};

// The parameter is a plain number because testing::Range steps by adding, which a scoped
// enumeration does not allow.
class EveryPerk : public PerkTest, public testing::WithParamInterface<int> {};

// The switch has no default, so a perk without a case does not compile.
TEST_P(EveryPerk, DoesWhatItsTextSays)
{
    const auto perk = static_cast<PerkId>(GetParam());
    a = GiveOnlyPerk(archer, perk, 2);
    // With an amount of zero, Boosted() would equal kDamage and many cases would pass without the
    // perk doing anything.
    ASSERT_GT(a, 0);

    switch (perk) {
    case Whetted: EXPECT_NEAR(Hit(Dummy()), Boosted(), 0.01f); break;
    case QuickDraw: EXPECT_FLOAT_EQ(battle.ShootingMainArrow(kMainArcher), plainRate * (1 + a)); break;
    // The margin of 1 keeps rounding from passing for a critical hit.
    case KeenEye: ExpectChance(a, [&] { return Hit(Dummy()) > kDamage + 1; }); break;
    case HeavyBlow:
        // A rate above 1 makes the critical hit certain. The amount raises only the critical part:
        // with a critical damage of 1 and an amount of 0.5, the hit is 100 + 150.
        archer.criticalRate = 2;
        EXPECT_NEAR(Hit(Dummy()), kDamage + archer.criticalDamage * Boosted(), 0.01f);
        break;
    // The helper shows no bonus at 5000 health, and 5100 has to earn it, which pins the threshold
    // between them.
    case FirstStrike: ExpectBonus([](auto& enemy) { enemy.currentHp = 0.51f * kHp; }); break;
    case ShellCracker: ExpectBonus([](auto& enemy) { enemy.currentArmor = enemy.finalMaxArmor = 1000; }); break;
    case Fowler: ExpectBonus([](auto& enemy) { enemy.positionType.fly = true; }); break;
    case MonsterHunter: ExpectBonus([](auto& enemy) { enemy.mutation = true; }); break;
    case Seeker:
        ExpectOnShot(0.15f, "p08");
        // The dummy stands off the line of the arrow, so what it loses comes from the seeker
        // alone.
        ExpectLossOverTime(Dummy({0, 2.5f}), 3, 0.7f * Boosted());
        break;
    case PartingShot: {
        const EnemyController& above = Dummy(InLine(0) + Vec2{0, 3});
        const EnemyController& below = Dummy(InLine(0) - Vec2{0, 3});
        Kill();
        session.Wait(1);
        EXPECT_NEAR(Lost(above), 0.4f * Boosted(), 0.01f);
        EXPECT_NEAR(Lost(below), 0.4f * Boosted(), 0.01f);
        EnemyController& survivor = Dummy();
        Hit(survivor);
        // The arrow has hit this enemy but something else finishes it, and that must not release
        // the perk's shots.
        survivor.TakeDamage(kHp, false);
        EXPECT_EQ(Effects("p09"), 0) << "only the killing hit counts";
        break;
    }
    case Kindle:
        Hit(*(target = &Dummy()));
        ExpectLossOverTime(*target, 5, 3 * 0.2f * Boosted());
        break;
    case Venom:
        target = &Dummy();
        // Seven hits, but the expected loss counts five stacks, so the two beyond the cap must add
        // nothing.
        for (int i = 0; i < 7; ++i)
            Hit(*target);
        ExpectLossOverTime(*target, 5, 5 * 3 * 0.15f * Boosted());
        break;
    case Shove:
        Hit(*(target = &Dummy()));
        session.Wait(2);
        EXPECT_NEAR(target->Center().x, 0.5f * (1 + a), 0.03f);
        break;
    case Pickpocket: ExpectPayout(DataManager::Instance().currentGold); break;
    case Thrill:
        Kill();
        EXPECT_FLOAT_EQ(archer.currentStimpackAmount, battle.stimpackKillGainAmount + a);
        break;
    case ManaTap: ExpectPayout(battle.currentManaCount); break;

    case GiantSlayer:
        EXPECT_NEAR(Hit(*(target = &Dummy())), kDamage + a * kHp, 0.01f);
        // A boss loses a hundredth of that share. With an amount of 0.02 the bonus is 200 on the
        // dummy and 2 on the boss.
        target->isBoss = true;
        EXPECT_NEAR(Hit(*target), kDamage + a * kHp / 100, 0.01f);
        break;
    case ThirdStrike:
        target = &Dummy();
        for (const float expected : {kDamage, kDamage, Boosted(), kDamage})
            EXPECT_NEAR(Hit(*target), expected, 0.01f);
        EXPECT_EQ(Effects("p11"), 1);
        break;
    case Barbs:
        Hit(*(target = &Dummy()));
        Hit(*target);
        ExpectLossOverTime(*target, 12, 2 * 10 * 0.08f * Boosted());
        break;
    case Cruelty: ExpectBonus([](auto& enemy) { enemy.ActivatePoisoningState(1); }); break;
    case Bullseye:
        ExpectChance(a, [&] { return Hit(Dummy()) > kHp; });
        target = &Dummy();
        target->isBoss = true;
        // Health is restored after each try, since 300 hits of 100 would otherwise kill the boss
        // by themselves.
        for (int i = 0; i < 300; ++i, target->currentHp = kHp)
            ASSERT_LT(Hit(*target), kHp);
        break;
    case Splinters:
        // The fixture left the shot count at 0, so the fifth shot is the first to splinter.
        Shoot(4);
        EXPECT_EQ(Effects("p15"), 0);
        Shoot();
        ExpectVolley(Out("p15"), 0.5f * Boosted(), {-12, -6, 6, 12});
        break;
    case Trident: {
        EXPECT_EQ(Shoot(5).damage, 0.75f * kDamage);
        // Five ordinary arrows come first in the pool and the two side arrows of the fifth shot
        // follow them at 5 and 6.
        const auto arrows = Arrows();
        ASSERT_EQ(arrows.size(), 7u);
        ExpectVolley(std::vector{arrows[5], arrows[6]}, 0.75f * Boosted(), {-9, 9});
        break;
    }
    case Guardian: {
        ExpectOnHit(0.15f, "p17");
        const EnemyController& bystander = Dummy(target->Center() + Vec2{1.4f, 0});
        session.Wait(2.6f);
        // The first blow may fall at either side of the measured span, so two or three blows are
        // both right.
        EXPECT_THAT(Lost(bystander) / (0.5f * Boosted()), testing::AnyOf(FloatNear(2, 0.01f), FloatNear(3, 0.01f)));
        EXPECT_EQ(Effects("p17"), 0);
        break;
    }
    case Ricochet:
        ExpectChance(a, [&] { return Shoot().perkRicochet == 1; });
        target = &Dummy(InLine(0) + Vec2{0, 2.5f});
        // No time has passed since the successful shot, so its arrow is still on its way to this
        // dummy and has to bounce from it to the target above.
        Dummy();
        ExpectLossOverTime(*target, 2, kDamage);
        break;
    case Pop: ExpectBlast("smallexplo", 0.75f); break;
    case Gash:
        ExpectOnHit(0.3f, "state2");
        ExpectLossOverTime(*target, 12, 10 * 0.4f * Boosted());
        break;
    case Daze:
        ExpectChance(0.25f, [&] { return Hit(*(target = &Dummy())), target->currentAction == EnemyAction::Stun; });
        EXPECT_FLOAT_EQ(target->stunningStateCurrentTimer, 1 + a);
        break;
    case Frostbite:
        Hit(*(target = &Dummy()));
        Hit(*target);
        // Slows add up instead of multiplying: two of 0.1 leave 0.8 of the speed, not 0.81.
        EXPECT_NEAR(target->currentMoveSpeed / target->finalMoveSpeed, 1 - 2 * a, 0.001f);
        break;
    case Weariness:
        Hit(*(target = &Dummy()));
        EXPECT_NEAR(target->AttackInterval() / target->finalAttackSpeed, 1 + a, 0.001f);
        break;
    case Mark:
        Hit(*(target = &Dummy()));
        target->currentHp = kHp;
        target->TakeDamage(kDamage, false);
        EXPECT_NEAR(Lost(*target), Boosted(), 0.01f);
        break;
    case Mason: ExpectPayout(battle.currentCastleHP); break;

    case Tailwind: {
        const ArrowController& arrow = Shoot();
        EXPECT_FLOAT_EQ(arrow.currentMoveSpeed, 1.5f * arrow.initMoveSpeed);
        EXPECT_FLOAT_EQ(arrow.attackRate, plainRate * (1 + a));
        break;
    }
    case Crescendo:
        target = &Dummy();
        for (const float hits : {1.0f, 2.0f, 3.0f})
            EXPECT_NEAR(Hit(*target), kDamage * (1 + hits * a), 0.01f);
        break;
    case FuneralPyre:
        ExpectOnKill(a, "p22");
        // The bolts take their damage from the victim's full health, although it had only 1 left
        // when it was hit.
        ExpectVolley(Out("p22"), 0.3f * kHp, {45, 135, -135, -45});
        break;
    case Fan: {
        EXPECT_FLOAT_EQ(Shoot().attackRate, plainRate / 4);
        // The straight arrow comes first and the extra ones spread around it, with the amount as
        // their number. An amount of 4 gives -15, -7.5, 0 and 7.5 degrees, because 4 / 2 = 2 is
        // taken from each index.
        std::vector<float> angles{0};
        for (int i = 0, count = static_cast<int>(a); i < count; ++i)
            angles.push_back(7.5f * static_cast<float>(i - count / 2));
        ExpectVolley(Arrows(), kDamage, angles);
        break;
    }
    case Rift:
        ExpectOnKill(0.13f, "p24");
        EXPECT_FLOAT_EQ(Out<Wormhole>("p24").at(0)->damage, 1.5f * kDamage / 4);
        // The two waits bracket the lifetime of 2 x (1 + a) seconds: there 0.1 before its end,
        // gone 0.15 after it.
        session.Wait(2 * (1 + a) - 0.1f);
        EXPECT_EQ(Effects("p24"), 1);
        session.Wait(0.25f);
        EXPECT_EQ(Effects("p24"), 0);
        break;
    case Skewer: {
        std::vector<EnemyController*> row;
        // One arrow pierces a enemies and stops in the next. An amount of 2 makes a row of four,
        // of which the first three are hit and the last is spared.
        for (float x = 0; x < a + 2; ++x)
            row.push_back(&Dummy(InLine(x - 4)));
        Shoot();
        session.Wait(2);
        for (const EnemyController* enemy : row)
            EXPECT_EQ(Lost(*enemy), enemy == row.back() ? 0 : kDamage);
        break;
    }
    case Shadow:
        ExpectChance(a, [&] { return Shoot(), session.Wait(0.3f), Effects("p26") == 1; });
        EXPECT_EQ(Arrows().at(1)->bodySpriteRenderer->color.r, 0);
        // The arrow itself deals one share of kDamage and its shadow four.
        ExpectLossOverTime(Dummy(), 2, (1 + 4) * kDamage);
        EXPECT_EQ(Effects("p26"), 0);
        break;
    case Whirl: {
        ExpectOnShot(0.15f, "p27");
        ExpectVolley(Out("p27"), 0.4f * Boosted(), {-6.5f, 6.5f});
        // With the ordinary arrow gone, losses come from the whirling shots. Both dummies stand on
        // the path of the upper one, which has to pass through the nearer and hurt each exactly
        // once.
        Arrows().at(0)->DisableItself();
        const Vec2 bow = archer.shootPos->Position();
        const EnemyController& first = Dummy(bow + 9.0f * Direction(6.5f));
        ExpectLossOverTime(Dummy(bow + 12.0f * Direction(6.5f)), 3, 0.4f * Boosted());
        EXPECT_NEAR(Lost(first), 0.4f * Boosted(), 0.01f);
        break;
    }
    case Sunlance:
        target = &Dummy(InLine(0) + Vec2{0, 2});
        // A halted arrow stays level with the target, so the lance that it carries can strike
        // straight up and be timed.
        Shoot().currentMoveSpeed = 0;
        Arrows().at(0)->SetPosition(InLine(0));
        ExpectLossOverTime(*target, 1, 0.4f * Boosted());
        Arrows().at(0)->DisableItself();
        EXPECT_EQ(Effects("p28"), 0);
        break;
    case Chain:
        ExpectOnHit(0.05f, "p29");
        EXPECT_EQ(Out<LightningChain>("p29").at(0)->chainCount, static_cast<int>(a));
        session.Wait(1);
        // The hit costs 100 and the lightning 125, whatever the amount, which sets the number of
        // jumps.
        EXPECT_NEAR(Lost(*target), (1 + 1.25f) * kDamage, 0.01f);
        break;
    case Blast: ExpectBlast("bigexplo", 1.5f); break;
    case Hatchery:
        // A bonus of 1 doubles the damage of the brood and leaves its health alone, hence the
        // factor 2 in one line only.
        archer.summonAddDamage = 1;
        ExpectOnKill(0.5f, "s2");
        EXPECT_FLOAT_EQ(Out<Summon>("s2").at(0)->basicDamage, 2 * SkillManager::ReturnBroodlingDamage(Boosted()));
        EXPECT_FLOAT_EQ(Out<Summon>("s2").at(0)->basicHP, SkillManager::ReturnBroodlingHP(kWallHp, kDamage) * (1 + a));
        // A chance above 1 makes the twin certain, so each success must now bring two.
        battle.special_copySummonPossibility = 2;
        ExpectChance(0.5f, [&] { return Kill(), Effects("s2") == 2; });
        break;
    case Scorch: ExpectFloor("ff", [&] { return target->burnedState; }); break;
    case Blight: ExpectFloor("rf", [&] { return target->poisoningState > 0; }); break;
    case Frenzy:
        Hit(Dummy());
        EXPECT_FLOAT_EQ(archer.currentStimpackAmount, battle.stimpackHitGainAmount + a);
        break;
    case Trophy:
        Kill();
        Kill();
        EXPECT_NEAR(Hit(Dummy()), kDamage * (1 + 2 * a), 0.01f);
        break;
    case Count: FAIL();
    }
}

// Range leaves out its end, so Count itself is not tried.
INSTANTIATE_TEST_SUITE_P(, EveryPerk, testing::Range(0, static_cast<int>(Count)));

// The extra arrows are multiplied once more on top of the main arrow's damage. If the main arrow
// deals 120, each extra one deals 144.
TEST_F(PerkTest, ExtraArrowsTakeTheMultipliersAgain)
{
    GiveOnlyPerk(archer, Fan);
    archer.arrowPerk.perkID[PerkType::Basic] = static_cast<int>(Whetted);
    const float once = Shoot().damage / kDamage;
    ASSERT_GT(once, 1);
    EXPECT_FLOAT_EQ(Arrows().back()->damage, kDamage * once * once);
}

TEST_F(PerkTest, AShadowThatHitsAtOnceLeavesNoSmokeOnTheNextArrow)
{
    GiveOnlyPerk(archer, Shadow, 100);
    Shoot();
    ASSERT_TRUE(session.WaitUntil([&] { return Arrows().size() == 2; }, 1));
    ArrowController& shadow = *Arrows().back();
    // The shadow goes back to the pool right after it appears. The next shot has to receive that
    // very object, which the assertion below makes sure of, or the test would prove nothing about
    // leftover smoke.
    shadow.DisableItself();
    archer.arrowPerk = Perk::None();
    ASSERT_EQ(&Shoot(), &shadow);
    session.Wait(0.1f);
    EXPECT_EQ(Effects("p26"), 0);
}

TEST_F(PerkTest, TheFurnaceMarkBurstsInACrossHoweverTheEnemyDies)
{
    EnemyController& enemy = Dummy();
    enemy.SetCastleFirebolt(7);
    // The enemy dies by plain damage, with no arrow involved.
    enemy.TakeDamage(kHp, false);
    auto bolts = Out("p22");
    ASSERT_EQ(bolts.size(), 4u);
    bolts.erase(bolts.begin() + 2); // Half a turn may read as either sign.
    ExpectVolley(bolts, 7, {0, 90, -90});
}

TEST_F(PerkTest, LightningStrikesEachEnemyOnceAndOnlyOnTheField)
{
    // Losses add up over the three strikes. Nine jumps for four enemies may not return to one
    // already struck, so the third strike adds 1 to each of the first three, and the last stands
    // off the field.
    const std::array row{&Dummy({2, 0}), &Dummy({4.5f, 0}), &Dummy({7, 0}), &Dummy({9.3f, 0})};
    const auto strike = [&](int count) {
        auto& chain = *effects.Spawn<LightningChain>("p29", {0, 0});
        chain.damage = 1;
        chain.chainCount = count;
        EXPECT_TRUE(session.WaitUntil([&] { return !chain.IsActive(); }, 2));
        return std::array{Lost(*row[0]), Lost(*row[1]), Lost(*row[2]), Lost(*row[3])};
    };
    EXPECT_THAT(strike(0), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(strike(2), ElementsAre(1, 1, 0, 0));
    EXPECT_THAT(strike(9), ElementsAre(2, 2, 1, 0));
}

TEST_F(PerkTest, TheLaserLooksAtThreeEnemiesOnly)
{
    // The second enemy is off the field and takes no damage, yet it uses up one of the three
    // places. The fourth is therefore spared although it is within reach.
    const std::array crowd{&Dummy({7, 1}), &Dummy({9.3f, 0}), &Dummy({7, -1}), &Dummy({6, 0})};
    effects.Spawn<HellLaser>("p28", {7, 0})->damage = 1;
    session.Wait(0.1f);
    EXPECT_THAT((std::array{Lost(*crowd[0]), Lost(*crowd[1]), Lost(*crowd[2]), Lost(*crowd[3])}),
                ElementsAre(1, 0, 1, 0));
}

TEST_F(PerkTest, AWormholeHoldsAnEnemyForOneLifeAndSparesBosses)
{
    EnemyController& victim = Dummy({1.3f, 0});
    EnemyController& survivor = Dummy({0, 1.3f});
    EnemyController& boss = Dummy({-1.3f, 0});
    boss.isBoss = true;
    auto& hole = *effects.Spawn<Wormhole>("p24", {0, 0});
    hole.damage = 1;
    hole.lifeTime = 3;
    session.Wait(1.5f);
    EXPECT_LT(victim.Center().x, 0.7f);
    EXPECT_NEAR(Lost(victim), 5, 1);
    EXPECT_EQ(Lost(boss), 0);
    EXPECT_FLOAT_EQ(boss.Center().x, -1.3f);

    // The victim dies inside the hole and the pool hands the same object out again. The hole is
    // only halfway through its 3 seconds, so it must have dropped its hold on that object.
    victim.TakeDamage(kHp, false);
    ASSERT_EQ(&Dummy({7, 0}), &victim);
    session.Wait(1.7f);
    EXPECT_EQ(Lost(victim), 0);
    EXPECT_FLOAT_EQ(victim.Center().x, 7);
    EXPECT_FALSE(hole.IsActive());
    for (const EnemyController* enemy : {&victim, &survivor}) {
        // Pulled bodies have to be given back at rest and kinematic, or they would drift on after
        // the hole has closed.
        EXPECT_EQ(enemy->Require<Body>().bodyType, BodyType::Kinematic);
        EXPECT_EQ(enemy->Require<Body>().velocity, Vec2{0.0f});
    }
}

} // namespace
} // namespace qw
