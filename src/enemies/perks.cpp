// What the perks on an arrow do to the enemy that it hits, and what they release if the hit kills.

#include "battle/arrow_controller.h"
#include "battle/chance.h"
#include "battle/game_manager.h"
#include "battle/object_pooler.h"
#include "core/data_manager.h"
#include "enemies/enemy_controller.h"
#include "platform/base/numbers.h"
#include "skills/objects/radiation_floor.h"
#include "skills/perks/bolt.h"
#include "skills/perks/guardian_spirit.h"
#include "skills/perks/lightning_chain.h"
#include "skills/perks/mini_arrow.h"
#include "skills/perks/perk_pools.h"
#include "skills/perks/wormhole.h"
#include "skills/skill_manager.h"
#include "skills/summons/summon.h"
#include "tables/perk_ids.h"

namespace qw {
namespace {

// Chances for each hit; the last two for each kill.
constexpr float kPayoutChance = 0.1f;
constexpr float kSpiritChance = 0.15f;
constexpr float kBleedChance = 0.3f;
constexpr float kStunChance = 0.25f;
constexpr float kBossStunChance = 0.01f;
constexpr float kChainChance = 0.05f;
constexpr float kBroodlingChance = 0.5f;
constexpr float kWormholeChance = 0.13f;

// Shares of the arrow's damage.
constexpr float kBoltShare = 0.4f;
constexpr float kSpiritShare = 0.5f;
constexpr float kWormholeSharePerSecond = 1.5f;
constexpr float kChainShare = 1.25f;

// Shares of the enemy's full health.
constexpr float kUnhurtShare = 0.5f;
constexpr float kFireboltShare = 0.3f;
// Multiplies the perk's own share, so a boss takes a hundredth of what another enemy would.
constexpr float kBossSlayerShare = 0.01f;

// Seconds.
constexpr float kGoldEffectTime = 1;
constexpr float kSpiritTime = 2.5f;
constexpr float kStunTime = 1;
constexpr float kSlowTime = 1.5f;
constexpr float kFloorTime = 5;
constexpr float kWormholeTime = 2;
constexpr float kBroodlingTime = 8;

constexpr float kShoveDistance = 0.5f;
constexpr float kHeadshotDamage = 1'000'000'000;

constexpr float kQuarterTurn = 90;
constexpr float kDiagonal = 45;

void SpawnFloor(ObjectPooler& effects, std::string_view tag, Vec2 position, float damage)
{
    // A spawn can yield nothing, in which case the floor is skipped.
    if (auto* floor = effects.Spawn<RadiationFloor>(tag, position)) {
        floor->damage = damage;
        floor->lifeTime = kFloorTime;
    }
}

void SpawnBolts(ObjectPooler& effects, Vec2 center, float damage)
{
    for (const bool up : {true, false}) {
        // The angle and the `up` flag are set as a pair, so that the two bolts leave in opposite
        // directions.
        if (auto* bolt = effects.Spawn<Bolt>(PerkPools::kBolt, center, up ? kQuarterTurn : -kQuarterTurn)) {
            bolt->up = up;
            bolt->damage = damage;
        }
    }
}

/// Four, in a cross.
void SpawnFirebolts(ObjectPooler& effects, Vec2 center, float firstAngle, float damage)
{
    // Quarter turns are added to the first angle: 45 gives 45, 135, 225 and 315 degrees.
    for (const float turns : {0.0f, 1.0f, 2.0f, 3.0f})
        if (auto* firebolt = effects.Spawn<MiniArrow>(PerkPools::kFirebolt, center, firstAngle + turns * kQuarterTurn))
            firebolt->damage = damage;
}

} // namespace

void EnemyController::ApplyPerks(float damage, const ArrowController& arrow)
{
    // Every perk gets the same unraised `damage`, so bonuses add up and do not compound. Two of
    // 0.5 on a hit of 100 put 100 into perkAddDamage, not 125.
    for (int type = 0; type < kPerkTypeCount; ++type)
        for (int id = 0; id < kPerksPerType; ++id)
            if (const auto& mark = arrow.appliedPerk[type].appliedPerkID[id]; mark.applied)
                ApplyPerk(type, id, mark.amount, damage, arrow);
}

// Sorts a perk's work by when it takes effect. Some add to perkAddDamage or leave a state, others
// pay out or spawn something at once, and the last group only stores numbers on the enemy for
// ReleaseDeathEffects. What perkAmount means changes with the perk: a share of damage, a chance,
// seconds or a count.
void EnemyController::ApplyPerk(int perkType, int perkID, float perkAmount, float damage, const ArrowController& arrow)
{
    using enum PerkId;
    GameManager& battle = *gameManager;
    ObjectPooler& effects = *battle.effectObjectPooler;
    const int archer = arrow.playerArrowInfoIndex;
    // An amount of 0.2 turns a hit of 100 into 120. This is the whole damage for an effect of its
    // own, whereas addDamageIf adds just the extra 20 to the hit.
    const float boosted = (1 + perkAmount) * damage;
    const auto addDamageIf = [&](bool condition) { perkAddDamage += condition ? perkAmount * damage : 0; };

    switch (PerkIdOf(perkType, perkID)) {
    // These make this hit stronger.
    case FirstStrike: addDamageIf(currentHp > kUnhurtShare * finalMaxHp); break;
    case ShellCracker: addDamageIf(currentArmor > 0); break;
    case Fowler: addDamageIf(positionType.fly); break;
    case MonsterHunter: addDamageIf(mutation); break;
    case Cruelty:
        // One state is enough, and several at once still add the share a single time.
        addDamageIf(burnedState || poisoningState > 0 || bleedingState || stunningState || glueState > 0);
        break;
    // Goes by the enemy's health, not the arrow's damage: at 5000 full health an amount of 0.1
    // adds 500, or 5 for a boss.
    case GiantSlayer: perkAddDamage += finalMaxHp * perkAmount * (isBoss ? kBossSlayerShare : 1); break;
    case Bullseye:
        // Here the amount is the chance itself. Bosses are ruled out before the roll.
        if (!isBoss && Random::Value() < perkAmount) {
            headshot = true;
            perkAddDamage += kHeadshotDamage;
        }
        break;
    case Crescendo:
        // Adds no damage here. The amount is overwritten while the count grows with each hit that
        // carries the perk.
        perkAccumulateDamageAmount = perkAmount;
        ++perkAccumulateCount;
        break;

    // These leave a state.
    case Kindle: ActivateBurnedState(boosted); break;
    case Venom: ActivatePoisoningState(boosted); break;
    case Barbs: ActivateGlueState(boosted, arrow); break;
    // The amount lengthens the push: 1 doubles it from 0.5 to 1.
    case Shove: ActivateKnockback((1 + perkAmount) * kShoveDistance, false); break;
    // For this perk and the next, the time is fixed and the amount is passed on as it is.
    case Frostbite: ActivateAccumulableFrostState(kSlowTime, perkAmount); break;
    case Weariness: ActivateAccumulableWeakState(kSlowTime, perkAmount); break;
    case Mark: ActivateMarkState(perkAmount); break;
    case Gash:
        if (Happens(kBleedChance))
            ActivateBleedingState(boosted);
        break;
    case Daze:
        // The amount lengthens the stun and leaves the chance alone: 0.5 makes it 1.5 seconds.
        if (Happens(isBoss ? kBossStunChance : kStunChance))
            ActivateStunningState(kStunTime + perkAmount);
        break;

    // These pay out.
    case Pickpocket:
        if (Happens(kPayoutChance)) {
            effects.ShowEffect(PerkPools::kGold, Center(), kGoldEffectTime);
            AddSaturating(DataManager::Instance().currentGold, perkAmount);
        }
        break;
    case ManaTap:
        if (Happens(kPayoutChance)) {
            battle.currentManaCount += perkAmount;
            // Follows the addition, so that the display can take up the new count.
            battle.ResetManaUIStatus();
        }
        break;
    case Mason:
        if (Happens(kPayoutChance)) {
            battle.currentCastleHP += perkAmount;
            battle.ResetHPGuage();
        }
        break;
    case Frenzy: battle.GetStimpack(archer, perkAmount); break;

    // These put something on the field.
    case Guardian:
        // Rolled before the spawn, so that a failed roll takes nothing from the pool.
        if (!Happens(kSpiritChance))
            break;
        if (auto* spirit = effects.Spawn<GuardianSpirit>(PerkPools::kSpirit, Center())) {
            spirit->damage = boosted * kSpiritShare;
            spirit->lifeTime = kSpiritTime;
            // Called last, when the spirit already has its damage and its lifetime.
            spirit->Haunt(Center());
        }
        break;
    case Chain:
        if (!Happens(kChainChance))
            break;
        // Starts from the arrow's tip, not the enemy's centre. The damage is not raised by the
        // amount, which gives the number of links instead.
        if (auto* chain = effects.Spawn<LightningChain>(PerkPools::kChain, arrow.Tip())) {
            chain->damage = kChainShare * damage;
            chain->chainCount = ToInt(perkAmount);
        }
        break;
    case Scorch:
        // The amount is the chance here, so the floor gets the plain damage. It lies at
        // Position(), while the spirit appears at Center().
        if (Happens(perkAmount))
            SpawnFloor(effects, PerkPools::kFireFloor, Position(), damage);
        break;
    case Blight:
        if (Happens(perkAmount))
            SpawnFloor(effects, PerkPools::kPoisonFloor, Position(), damage);
        break;

    // These count only if this hit kills.
    case PartingShot:
        perkBoltSpawn = true;
        // Overwritten, not summed, when another such arrow hits. A hit of 100 with an amount of
        // 0.5 stores 60.
        perkBoltDamage = boosted * kBoltShare;
        break;
    case Thrill:
        perkStimpackTargetIndex = archer;
        perkStimpack += perkAmount;
        break;
    case FuneralPyre:
        // The roll is made at the hit, and a failed one leaves an earlier success standing.
        if (Happens(perkAmount)) {
            perkFireboltSpawn = true;
            // Taken from the enemy's full health: 1000 gives each firebolt 300, however weak the
            // arrow was.
            perkFireboltDamage = kFireboltShare * finalMaxHp;
        }
        break;
    case Rift:
        perkWormhole = true;
        // Stored as damage per second, because the interval between strikes is known only once the
        // wormhole is spawned.
        perkWormholeDamage = kWormholeSharePerSecond * damage;
        perkWormholeLifetimeRatio = perkAmount;
        break;
    case Hatchery:
        if (Happens(kBroodlingChance)) {
            const RuneBonuses& runes = battle.playerArrowInfo.at(archer);
            perkSpawnBroodling = true;
            // Worked out now, while the arrow's damage and archer are at hand. The perk and the
            // rune multiply each other: 0.2 and 0.5 give 1.2 * 1.5 = 1.8 times the base.
            perkSpawnBroodlingDamage =
                battle.skillManager->ReturnBroodlingDamage(damage) * (1 + perkAmount) * (1 + runes.summonAddDamage);
            perkSpawnBroodlingHP = battle.skillManager->ReturnBroodlingHP(battle.finalMaxCastleHP, damage) *
                                   (1 + perkAmount) * (1 + runes.summonAddHP);
        }
        break;
    case Trophy:
        perkAccumulateAddDamageWhenKillEnemyAmount = perkAmount;
        // The index doubles as the flag that this perk is set.
        perkAccumulateAddDamageWhenKillEnemyIndex = archer;
        break;

    default: break; // The rest have done their work on the arrow.
    }
}

// Turns the numbers that hits left on the enemy into effects, as no arrow is passed in here. It
// clears none of those fields, so a second call in the same life would release them again.
void EnemyController::ReleaseDeathEffects()
{
    GameManager& battle = *gameManager;
    ObjectPooler& effects = *battle.effectObjectPooler;

    if (perkBoltSpawn)
        SpawnBolts(effects, Center(), perkBoltDamage);
    if (perkStimpack > 0) {
        PlayerArrowInfo& archer = battle.playerArrowInfo.at(perkStimpackTargetIndex);
        // While this rate is above 0 the stored amount is dropped, not saved for later.
        if (archer.currentStimpackAttackRate <= 0)
            archer.currentStimpackAmount += perkStimpack;
    }
    // Starting on the diagonal keeps these clear of the castle's firebolts below, which start at
    // 0. Both together cover eight directions, 45 degrees apart.
    if (perkFireboltSpawn)
        SpawnFirebolts(effects, Center(), kDiagonal, perkFireboltDamage);
    // Unlike the pyre and the broodling, which roll at the hit, this one rolls at the death.
    if (perkWormhole && Random::Value() < kWormholeChance) {
        if (auto* hole = effects.Spawn<Wormhole>(PerkPools::kWormhole, Center())) {
            // Turns the rate into damage for one strike: 150 a second at an interval of 0.5 gives
            // 75.
            hole->damage = perkWormholeDamage * hole->blackholeAttackIntervalTime;
            // A ratio of 0.5 stretches the 2 seconds to 3.
            hole->lifeTime = kWormholeTime * (1 + perkWormholeLifetimeRatio);
        }
    }
    if (perkSpawnBroodling) {
        HatchBroodling();
        // The twin is a full second broodling with the same damage and health.
        if (battle.RollTwinSummon())
            HatchBroodling();
    }
    // Archer 0 is a valid index, so a negative one stands for no trophy.
    if (perkAccumulateAddDamageWhenKillEnemyIndex >= 0)
        battle.playerArrowInfo[perkAccumulateAddDamageWhenKillEnemyIndex].perkAccumulateAddDamageWhenKillEnemy +=
            perkAccumulateAddDamageWhenKillEnemyAmount;
    if (castleFireboltSpawn)
        SpawnFirebolts(effects, Center(), 0, castleFireboltDamage);
}

// Only reads the stored numbers, so it can be called twice for twins.
void EnemyController::HatchBroodling() const
{
    if (auto* broodling = gameManager->effectObjectPooler->Spawn<Summon>(PerkPools::kBroodling, Position())) {
        broodling->lifeTime = kBroodlingTime;
        broodling->basicDamage = perkSpawnBroodlingDamage;
        broodling->basicHP = perkSpawnBroodlingHP;
    }
}

} // namespace qw
