// How an archer's perks get on to an arrow, and what those that belong to the shot itself do there and then.

#include "battle/arrow_controller.h"
#include "battle/chance.h"
#include "battle/game_manager.h"
#include "battle/object_pooler.h"
#include "platform/base/numbers.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "skills/attackable_object.h"
#include "skills/perks/hell_laser.h"
#include "skills/perks/perk_pools.h"
#include "tables/arrow_info_manager.h"
#include "tables/perk_ids.h"
#include "tables/perk_info_manager.h"

namespace qw {
namespace {

// Every so many shots.
constexpr int kBurstPeriod = 3;
constexpr int kVolleyPeriod = 5;

constexpr float kMissileChance = 0.15f;
constexpr float kBladeChance = 0.15f;

// Shares of the arrow's damage.
constexpr float kMissileShare = 0.7f;
constexpr float kSplinterShare = 0.5f;
constexpr float kTridentShare = 0.75f;
constexpr float kExplosionShare = 0.2f;
constexpr float kBladeShare = 0.4f;
constexpr float kLaserSharePerSecond = 0.4f;
// A multiple rather than a part: an arrow of 50 damage gets a shadow of 200.
constexpr float kShadowShare = 4;

// Degrees from the arrow's own line.
constexpr std::array kSplinterTurns{-12.0f, -6.0f, 6.0f, 12.0f};
constexpr std::array kTridentTurns{-9.0f, 9.0f};
// The blades fly to either side of the arrow's line, and none goes along it.
constexpr std::array kBladeTurns{-6.5f, 6.5f};
constexpr float kFanStep = 7.5f;

constexpr float kTailwindSpeed = 1.5f;
constexpr float kFanRate = 0.25f;
constexpr float kShadowDelay = 0.2f;
constexpr Color kShadowTint = Color::FromBytes(0, 0, 0, 200);

/// Perks that an arrow made by a perk does not get, so that it makes no arrows in its turn.
bool IsBarredFromExtraArrows(int perkType, int perkID)
{
    using enum PerkId;
    const PerkId perk = PerkIdOf(perkType, perkID);
    return perk == Bullseye || perk == Splinters || perk == Trident || perk == Fan || perk == Shadow;
}

/// Type by type: the arrow's own perk, its super perk, its runestone's. One that is barred ends its type.
template <class IsBarred>
void ApplyPerks(ArrowController& arrow, const PlayerArrowInfo& archer, int positionIndex, IsBarred isBarred)
{
    for (int type = 0; type < kPerkTypeCount; ++type) {
        for (const Perk* perk : {&archer.arrowPerk, &archer.superPerk, &archer.runePerk}) {
            const int id = perk->perkID[type];
            if (isBarred(type, id))
                break;
            // An empty slot has a negative id and is passed over, while the later slots of the
            // same type still get their turn.
            if (id >= 0)
                arrow.ApplyPerk(type, id, perk->perkLevel[type], positionIndex);
        }
    }
}

void Launch(const ArrowController& arrow, std::string_view tag, float rotation, float damage)
{
    // The pool may hand back nothing, and then this shot is simply left out.
    if (auto* shot = arrow.gameManager->effectObjectPooler->Spawn<AttackableObject>(tag, arrow.Position(), rotation))
        shot->damage = damage;
}

} // namespace

void GameManager::ApplyPerkToArrow(ArrowController& arrow, int positionIndex)
{
    ApplyPerks(arrow, playerArrowInfo[positionIndex], positionIndex, [](int, int) { return false; });
}

// ShootExtraArrow calls this from inside ApplyPerk. If Fan were let through, each extra arrow
// would fan out in turn, within the same call, until the pool had none left to give.
void GameManager::ApplyPerkToArrowExceptItselfPerk(ArrowController& arrow, int positionIndex)
{
    ApplyPerks(arrow, playerArrowInfo[positionIndex], positionIndex, IsBarredFromExtraArrows);
}

// Works on the arrow's numbers as they stand at the moment of the call, so the order of the perks
// counts. Blast takes its share of the damage after any Whetted already applied, but a Whetted
// that comes later does not raise it.
void ArrowController::ApplyPerk(int perkType, int perkID, int perkLevel, int positionIndex)
{
    using enum PerkId;
    const float amount = PerkInfoManager::instance->ReturnFinalPerkAbilityAmount(perkType, perkID, perkLevel, false);
    const int shot = gameManager->playerArrowInfo[positionIndex].shootArrowCount;
    AppliedPerkID& mark = appliedPerk[perkType].appliedPerkID[perkID];
    // Set for every perk up front. A case that breaks reaches the last line, which clears the flag
    // again, and the amount stays behind unused by that flag.
    mark = {.applied = true, .amount = amount};

    // A case that returns leaves its mark for the enemy.
    switch (PerkIdOf(perkType, perkID)) {
    // The same perk from two slots multiplies twice: 50 damage with 0.1 and then 0.2 becomes 50 *
    // 1.1 * 1.2 = 66.
    case Whetted: damage *= 1 + amount; break;
    case QuickDraw: attackRate *= 1 + amount; break;
    case KeenEye: criticalRate += amount; break;
    case HeavyBlow: criticalDamage *= 1 + amount; break;
    // Assigned, not added, so the last slot with this perk decides how many enemies are pierced.
    case Skewer: perkPenetrate = amount; break;
    // With 100 damage and an amount of 0.5 this is 100 * 0.2 * 1.5 = 30. HitEnemy still rolls for
    // the explosion at each hit.
    case Blast: perkBigExplosionDamage = damage * kExplosionShare * (1 + amount); break;
    case Pop: perkExplosionDamage = damage * kExplosionShare * (1 + amount); return;
    case PerkId::Ricochet:
        // The amount is the chance here, not the number of bounces, which is one at most.
        if (Happens(amount))
            perkRicochet = 1;
        return;
    case Tailwind:
        // The flight speed rises by a fixed factor, and only the rate of fire depends on the
        // perk's amount.
        currentMoveSpeed *= kTailwindSpeed;
        attackRate *= 1 + amount;
        break;
    case ThirdStrike:
        // Counts 3, 6, 9 and so on qualify. The extra damage goes into the arrow itself, and
        // burstOn only adds the effect shown by HitEnemy.
        if (shot % kBurstPeriod == 0) {
            burstOn = true;
            damage += damage * amount;
        }
        break;

    case Seeker:
        // The missile sets out at rotation 0, whatever the arrow's own line.
        if (Happens(kMissileChance))
            Launch(*this, PerkPools::kMissile, 0, damage * kMissileShare * (1 + amount));
        break;
    case Splinters:
        if (shot % kVolleyPeriod == 0)
            for (const float turn : kSplinterTurns)
                Launch(*this, PerkPools::kSplinter, Object().Rotation() + turn, damage * kSplinterShare * (1 + amount));
        break;
    case Whirl:
        if (Happens(kBladeChance))
            for (const float turn : kBladeTurns)
                Launch(*this, PerkPools::kBlade, Object().Rotation() + turn, damage * kBladeShare * (1 + amount));
        break;
    case Sunlance:
        if (auto* laser = gameManager->effectObjectPooler->Spawn<HellLaser>(PerkPools::kLaser, Tip())) {
            // Turns damage per second into damage for one interval: 100 damage, an amount of 0.5
            // and an interval of 0.25 give 100 * 0.4 * 1.5 * 0.25 = 15.
            laser->damage = damage * kLaserSharePerSecond * (1 + amount) * laser->attackIntervalTime;
            Carry(laser->Object());
        }
        break;

    case Trident:
        if (shot % kVolleyPeriod == 0) {
            // Cut before the side arrows are shot, so they build on the lowered figure. From 100
            // with an amount of 0.2, this arrow keeps 75 and each side arrow starts from 90.
            damage *= kTridentShare;
            for (const float turn : kTridentTurns)
                ShootExtraArrow(positionIndex, turn, damage * (1 + amount));
        }
        break;
    case Fan:
        // Lowered before the loop, because ShootExtraArrow copies the rate to every extra arrow.
        attackRate *= kFanRate;
        // Three arrows turn by -7.5, 0 and 7.5 degrees. An even count has one more on the negative
        // side: four give -15, -7.5, 0 and 7.5.
        for (int i = 0, count = ToInt(amount), middle = count / 2; i < count; ++i)
            ShootExtraArrow(positionIndex, static_cast<float>(i - middle) * kFanStep, damage);
        break;
    case Shadow:
        if (Happens(amount))
            StartRoutine(SpawnShadowArrow(positionIndex));
        break;

    default: return;
    }
    mark.applied = false;
}

// Returns null when the pool has no arrow to give. The numbers must be written before the perks
// are applied, since ApplyPerk changes them in place.
ArrowController* ArrowController::ShootExtraArrow(int positionIndex, float turn, float extraDamage) const
{
    const PlayerArrowInfo& archer = gameManager->playerArrowInfo[positionIndex];
    auto* extra = gameManager->arrowObjectPooler->Spawn<ArrowController>(archer.arrowName, archer.shootPos->Position(),
                                                                         Object().Rotation() + turn);
    if (!extra)
        return nullptr;
    extra->playerArrowInfoIndex = playerArrowInfoIndex;
    extra->damage = extraDamage;
    extra->attackRate = attackRate;
    // Taken from the archer and not from this arrow, whose critical figures may already hold perks
    // that the extra arrow is about to get for itself.
    extra->criticalRate = archer.criticalRate;
    extra->criticalDamage = archer.criticalDamage;
    extra->elementalAttribute = ArrowInfoManager::instance->InfoOfOwned(archer.dataIndex).arrowElementalAttribute;
    gameManager->ApplyPerkToArrowExceptItselfPerk(*extra, positionIndex);
    return extra;
}

Routine ArrowController::SpawnShadowArrow(int positionIndex)
{
    co_await Seconds{kShadowDelay};
    // The damage is read after the wait, so perks applied to this arrow later than Shadow count as
    // well.
    const Handle shadow = ShootExtraArrow(positionIndex, 0, damage * kShadowShare);
    if (!shadow)
        co_return;
    // Lasts for this flight only, as OnObjectSpawn paints the arrow white again.
    shadow->bodySpriteRenderer->color = kShadowTint;

    co_await NextFrame{};
    co_await NextFrame{};
    // It may have hit by now, and even be in the air again as a plain arrow.
    if (!shadow.InSameLife())
        co_return;
    if (SceneObject* smoke =
            gameManager->effectObjectPooler->GetPooledObject(PerkPools::kShadow, shadow->col->Bounds().Center()))
        shadow->Carry(*smoke);
}

Vec2 ArrowController::Tip() const
{
    const Rect bounds = bodySpriteRenderer->Bounds();
    return {bounds.max.x, bounds.Center().y};
}

void ArrowController::Carry(SceneObject& effect)
{
    // As a child the effect moves with the arrow. The list entry is what lets
    // RemoveAddedAllEffects hand it back, so one without the other would not do.
    effect.SetParent(&Object());
    addedEffectsInObject.emplace_back(&effect);
}

} // namespace qw
