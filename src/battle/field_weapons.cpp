/*
 * Puts the castle's own weapons and helpers on the field, from barricades and shield to skeletons
 * and the fist. The repeating ones are routines that test battleState between rounds, so they stop
 * at the first test after the battle ends. Objects spawned here from effectObjectPooler are
 * checked for null and get their stats straight after the spawn. Where damage builds on
 * MainArcherDamage, it is read at the moment of spawning or activation.
 */
#include "battle/barricade.h"
#include "battle/field_weapons/electric_field.h"
#include "battle/field_weapons/furnace_field.h"
#include "battle/field_weapons/squirrel_bomb.h"
#include "battle/game_manager.h"
#include "battle/object_pooler.h"
#include "battle/projectile_shield.h"
#include "core/sound_manager.h"
#include "platform/content/describe.h"
#include "platform/scene/random.h"
#include "skills/perks/wormhole.h"
#include "skills/skill_manager.h"
#include "skills/summons/summon.h"

namespace qw {
namespace {

// Seconds from the battle's start to the first round of anything that repeats.
constexpr float kFirstRoundDelay = 1;

constexpr std::array<std::string_view, 3> kBarricades{"cb0", "cb1", "cb2"};
constexpr Rect kBarricadeArea{{GameManager::minX - 0.5f, GameManager::minY - 0.3f},
                              {GameManager::minX + 0.5f, GameManager::maxY + 0.8f}};

constexpr std::string_view kShield = "castleshield";
constexpr Vec2 kShieldPosition{-1.2f, 0.23f};
constexpr float kShieldWatchInterval = 0.25f;

constexpr std::string_view kSquirrel = "squirrel";
constexpr Vec2 kSquirrelStart{-10, 0};
constexpr float kSquirrelInterval = 0.1f;

constexpr float kFireboltShare = 0.03f;
constexpr float kRegenerationInterval = 1;

constexpr Rect kSkeletonArea{{-6, -4}, {-2.5f, 4}};
constexpr float kOpeningSkeletonInterval = 0.3f;
constexpr float kOpeningSkeletonLife = 70, kLaterSkeletonLife = 60;

constexpr std::string_view kBlackHole = "p24";
constexpr Rect kBlackHoleArea{{GameManager::minX + 2, GameManager::minY + 1},
                              {GameManager::maxX - 1, GameManager::maxY - 1}};
constexpr float kBlackHoleLife = 5;

constexpr std::string_view kFist = "FistMonster";
constexpr Rect kFistArea{{-2, -1.5f}, {-1.5f, -1}};
constexpr float kFistDamage = 1.5f, kFistHPPerDamage = 0.05f;

Vec2 SomewhereIn(const Rect& area)
{
    return {Random::Range(area.min.x, area.max.x), Random::Range(area.min.y, area.max.y)};
}

} // namespace

void GameManager::DescribeFieldWeapons(TypeInfo& type)
{
    QW_FIELDS(barricadeMaxCreateCount, SquirrelBombThrowRate, electricField, furnaceField, initPos, finalPos);
    QW_STATE(currentBarricadeCreateCount, shield);
    QW_OPERATIONS(CreateCastleBarricade, InitCreateCastleBarricade, CreateCastleShield, ActivateElectricField,
                  ActivateFurnaceField, ActivateFurnaceFieldFirebolt, SpawnFistMonster, DeactiveFieldWeapons);
}

void GameManager::CreateCastleBarricade()
{
    if (currentBarricadeCreateCount >= barricadeMaxCreateCount)
        return;
    const std::string_view look = Random::Pick(kBarricades);
    auto* barricade = effectObjectPooler->Spawn<Barricade>(look, SomewhereIn(kBarricadeArea));
    if (!barricade)
        return;
    // The basic stats have to be in place within this frame, since DamagablePlayerObject derives
    // the final ones a frame later. Hit points of 200 with a bonus of 0.5 become 300.
    barricade->basicHP = tower_initBarricadeHP * (1 + chemical_barricadeMaxHPBonus);
    barricade->basicDP = tower_initBarricadeDP;
    if (facility_barricadeExplosionBurnAdd) {
        barricade->explosion = true;
        barricade->explosionBurnBonus = facility_barricadeExplosionBurnAmount;
    }
    // Counted only after a successful spawn, so a failed one does not use up a place under
    // barricadeMaxCreateCount.
    ++currentBarricadeCreateCount;
}

void GameManager::BuildBarricades(int count)
{
    SoundManager::Instance().CreateBarricadeSound();
    for (int i = 0; i < count; ++i)
        CreateCastleBarricade();
}

void GameManager::InitCreateCastleBarricade()
{
    BuildBarricades(tower_initBarricadeCount);
}

Routine GameManager::AutoCreateCastleBarricade()
{
    co_await Seconds{kFirstRoundDelay};
    while (battleState) {
        BuildBarricades(facility_autoBarricadeCreateCount);
        co_await Seconds{facility_autoBarricadeCreateTime};
    }
}

void GameManager::CreateCastleShield()
{
    SoundManager::Instance().ShieldOnSound();
    shield = effectObjectPooler->Spawn<ProjectileShield>(kShield, kShieldPosition);
    if (!shield)
        return;
    shield->basicHP = tower_castleShieldHP * (1 + chemical_shieldMaxHPBonus);
    shield->basicDP = tower_castleShieldDP;
    shield->lifeTime = tower_castleShieldCreateTime;
}

Routine GameManager::RepeatCreateCastleShield()
{
    co_await Seconds{kFirstRoundDelay};
    while (battleState) {
        CreateCastleShield();
        // Polls until the shield is gone and then waits the full create time, so this loop keeps
        // one shield at a time. With a create time of 10, a shield lost after 4 seconds is
        // replaced about 14 seconds after it appeared. A failed spawn skips the polling but still
        // waits.
        while (shield && shield->IsActive())
            co_await Seconds{kShieldWatchInterval};
        co_await Seconds{tower_castleShieldCreateTime};
    }
}

Routine GameManager::RepeatThrowSquirrelBomb()
{
    co_await Seconds{kFirstRoundDelay};
    while (battleState) {
        for (int i = 0; i < facility_squirrelBombCount; ++i) {
            if (auto* bomb = effectObjectPooler->Spawn<SquirrelBomb>(kSquirrel, kSquirrelStart)) {
                bomb->squirrelABombAddDamage = facility_squirrelBombDamage;
                bomb->squirrelABombAddexplosionRange = facility_squirrelBombAttackRange;
            }
            co_await Seconds{kSquirrelInterval};
        }
        SoundManager::Instance().ThrowSquirrelSound();
        // The throws already took 0.1 seconds each, so they come off the pause. With a rate of 5
        // and 10 squirrels, 1 second of throwing and 4 of waiting keep the round at 5. This needs
        // a rate above 0.1 times the count.
        co_await Seconds{SquirrelBombThrowRate - kSquirrelInterval * static_cast<float>(facility_squirrelBombCount)};
    }
}

void GameManager::ActivateElectricField()
{
    electricField->SetActive(true);
    // A snapshot: later changes to the main archer's damage arrive only with another call. A basic
    // damage of 0.5, a bonus of 0.2 and an archer at 100 give 60.
    electricField->damage =
        facility_electricFieldBasicDamage * (1 + facility_electricFieldAddDamage) * MainArcherDamage();
    electricField->slowAmount = facility_electricFieldSlow;
}

void GameManager::ActivateFurnaceField()
{
    furnaceField->SetActive(true);
    furnaceField->damage = facility_furnaceFieldBasicDamage * (1 + facility_furnaceFieldAddDamage) * MainArcherDamage();
    furnaceField->HPRelatedDamage = facility_furnaceFieldHPRelatedDamage;
    // Places the field on the line from initPos to finalPos. A range of 0.25 between x -4 and x 0
    // puts it at x -3, and the clamp keeps it from passing either end.
    furnaceField->SetPosition(initPos + (finalPos - initPos) * Clamp01(facility_furnaceFieldRange));
}

void GameManager::ActivateFurnaceFieldFirebolt()
{
    furnaceField->fireboltSpawn = true;
    // SetFireboltDamage adds 1 to the amount passed. An upgrade of 0.5 and an archer at 100 give
    // 1.5 * 100 * 0.03 = 4.5, hence 5.5 times basicFireboltDamage.
    furnaceField->SetFireboltDamage((1 + facility_furnaceFieldFireboltDamage) * MainArcherDamage() * kFireboltShare);
}

void GameManager::DeactiveFieldWeapons()
{
    // Deactivating a field runs its OnDisable, which clears the list of enemies inside.
    electricField->SetActive(false);
    furnaceField->SetActive(false);
}

Routine GameManager::RegenerateCastleHP()
{
    co_await Seconds{kFirstRoundDelay};
    while (battleState) {
        currentCastleHP += facility_castleHPRegeneration * finalMaxCastleHP;
        ResetHPGuage();
        co_await Seconds{kRegenerationInterval};
    }
}

bool GameManager::RollTwinSummon() const
{
    return special_copySummonPossibility > Random::Value();
}

Routine GameManager::SpawnSkeleton()
{
    // The opening rounds pass without a look at battleState and use the short interval; only the
    // later ones depend on it.
    for (int i = 0; i < chemical_initSkeletonSpawnCount; ++i)
        co_await SkeletonRound(kOpeningSkeletonLife, kOpeningSkeletonInterval);
    while (battleState)
        co_await SkeletonRound(kLaterSkeletonLife, chemical_skeletonSpawnRate);
}

Routine GameManager::SkeletonRound(float lifeTime, float seconds)
{
    // Their stats follow the main archer as it is when each skeleton is out.
    const auto setUp = [this, lifeTime](Summon& skeleton) {
        skeleton.basicDamage = SkillManager::ReturnSkeletonDamage(MainArcherDamage());
        skeleton.lifeTime = lifeTime;
        skeleton.basicHP = SkillManager::ReturnSkeletonHP(finalMaxCastleHP, MainArcherDamage());
    };
    return skillManager->RaiseSkeletons([] { return SomewhereIn(kSkeletonArea); }, setUp, seconds);
}

Routine GameManager::SpawnRandomBlackhole()
{
    co_await Seconds{kFirstRoundDelay};
    while (battleState) {
        SoundManager::Instance().SpawnBlackholeSound();
        if (auto* hole = effectObjectPooler->Spawn<Wormhole>(kBlackHole, SomewhereIn(kBlackHoleArea))) {
            // Scaling by the interval makes the damage per second equal to the main archer's
            // damage, as long as the hole strikes once per interval. At 100 damage and an interval
            // of 0.2, a strike deals 20.
            hole->damage = MainArcherDamage() * hole->blackholeAttackIntervalTime;
            hole->lifeTime = kBlackHoleLife;
        }
        co_await Seconds{special_randomBlackholeSpawnTime};
    }
}

void GameManager::SpawnFistMonster()
{
    const auto raiseFist = [this] {
        if (auto* fist = effectObjectPooler->Spawn<Summon>(kFist, SomewhereIn(kFistArea))) {
            // With a status of 0.5, an archer at 200 and a wall of 1000, damage is 200 * 1.5 * 1.5
            // = 450 and hit points are (1000 + 10) * 1.5 = 1515.
            const float strength = 1 + special_fistMonsterStatus;
            fist->basicDamage = MainArcherDamage() * kFistDamage * strength;
            fist->basicHP = (finalMaxCastleHP + kFistHPPerDamage * MainArcherDamage()) * strength;
        }
    };
    SoundManager::Instance().SpawnSummonSound();
    raiseFist();
    if (RollTwinSummon())
        raiseFist();
}

} // namespace qw
