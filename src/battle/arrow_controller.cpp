/*
 * Runs a pooled arrow from its hand-out to its return. OnObjectSpawn wipes what the last flight
 * left and starts two routines, one that moves the arrow and one that ends it when its time is up.
 * Contact with an enemy goes through HitEnemy, which rolls the perk explosions, deals the direct
 * hit and then lets the arrow pierce, turn or end. DisableItself is the common end of a flight,
 * and alreadyHit shuts out contacts from then until the next hand-out.
 */
#include "battle/arrow_controller.h"

#include "battle/field_weapons/squirrel_bomb.h"
#include "battle/game_manager.h"
#include "battle/object_pooler.h"
#include "battle/scene_names.h"
#include "core/sound_manager.h"
#include "enemies/enemy_controller.h"
#include "platform/content/describe.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/random.h"
#include "skills/perks/perk_pools.h"

namespace qw {
namespace {

struct Explosion {
    std::string_view effect;
    float radius;
};
constexpr Explosion kSmallExplosion{"smallexplo", 0.75f};
constexpr Explosion kBigExplosion{"bigexplo", 1.5f};
constexpr float kExplosionChance = 0.2f;
constexpr float kExplosionEffectTime = 3;

constexpr float kBurstEffectTime = 1;
constexpr float kRicochetRange = 4;

// Zero damage means that the arrow lacks the perk, so nothing is rolled. The circle does not leave
// out the enemy just struck, and the arrow itself is not passed to TakeDamage here.
void MaybeExplode(ObjectPooler& effects, const Explosion& explosion, Vec2 center, float damage)
{
    if (damage <= 0 || Random::Value() > kExplosionChance)
        return;
    effects.ShowEffect(explosion.effect, center, kExplosionEffectTime, explosion.radius);
    for (Collider* enemy : Physics::OverlapCircle(center, explosion.radius, Layers::kEnemyObject))
        enemy->Require<EnemyController>().TakeDamage(damage, false);
}

} // namespace

QW_DESCRIBE(ArrowController)
{
    QW_FIELDS(lifeTime, initMoveSpeed, damage, criticalRate, criticalDamage, elementalAttribute);
    QW_STATE(dataIndex, playerArrowInfoIndex, currentMoveSpeed, attackRate, alreadyHit, burstOn, perkPenetrate,
             perkRicochet, perkExplosionDamage, perkBigExplosionDamage);
}

void ArrowController::OnCreate()
{
    gameManager = &FindComponent<GameManager>();
    bodySpriteRenderer = Object().GetInChildren<SpriteRenderer>();
    Expect(bodySpriteRenderer != nullptr, "a sprite on an arrow");
    col = Get<Collider>();
}

void ArrowController::OnObjectSpawn()
{
    InitBaiscData();
    alreadyHit = false;
    InitializePerkInfo();
    // Undoes the tint that a shadow arrow was given in its last flight.
    bodySpriteRenderer->color = Color::White();
    StartRoutine(DisableItselfCor());
    StartRoutine(MoveArrow());
}

// The end of a battle deactivates arrows without going through `DisableItself`.
void ArrowController::OnDisable()
{
    RemoveAddedAllEffects();
}

void ArrowController::InitBaiscData()
{
    dataIndex = kNone;
    playerArrowInfoIndex = kNone;
    // Tailwind multiplies this speed in place, so without the reset a reused arrow could start
    // faster than it should.
    currentMoveSpeed = initMoveSpeed;
}

void ArrowController::InitializePerkInfo()
{
    appliedPerk = {};
    burstOn = false;
    perkPenetrate = 0;
    perkRicochet = 0;
    perkExplosionDamage = 0;
    perkBigExplosionDamage = 0;
}

Routine ArrowController::MoveArrow()
{
    // Leaves the shooter this frame to finish writing the speed and the other numbers.
    co_await NextFrame{};
    for (;;) {
        // The direction is read afresh at each step, which is how the rotation set by a ricochet
        // takes hold.
        Object().Translate(Object().Right() * (currentMoveSpeed * Time::kPhysicsStep));
        co_await NextPhysicsStep{};
    }
}

Routine ArrowController::DisableItselfCor()
{
    co_await NextFrame{};
    co_await Seconds{lifeTime};
    DisableItself();
}

void ArrowController::DisableItself()
{
    alreadyHit = true;
    RemoveAddedAllEffects();
    SetActive(false);
}

void ArrowController::RemoveAddedAllEffects()
{
    // The list is emptied before the effects go back, so a second call, from OnDisable after
    // DisableItself, finds nothing to return twice.
    for (SceneObject* effect : std::exchange(addedEffectsInObject, {}))
        TakeBack(effect, Object());
}

void ArrowController::OnTriggerEnter(Collider& other)
{
    if (alreadyHit)
        return;
    if (other.HasTag(Tags::kEnemy))
        HitEnemy(other);
    else if (other.HasTag(Tags::kSquirrelBomb))
        other.Require<SquirrelBomb>().Explosion(*this);
}

void ArrowController::HitEnemy(Collider& enemy)
{
    ObjectPooler& effects = *gameManager->effectObjectPooler;
    // Taken before any damage is dealt, so the burst and both explosions share one point.
    const Vec2 center = enemy.Bounds().Center();
    if (burstOn)
        effects.ShowEffect(PerkPools::kBurst, center, kBurstEffectTime);
    MaybeExplode(effects, kSmallExplosion, center, perkExplosionDamage);
    MaybeExplode(effects, kBigExplosion, center, perkBigExplosionDamage);

    const bool killed = enemy.Require<EnemyController>().TakeDamage(damage, *this, true);
    SoundManager::Instance().ArrowHitSound(1);
    if (playerArrowInfoIndex >= 0)
        gameManager->GetStimpack(playerArrowInfoIndex, killed);

    // An arrow that can both pierce and ricochet uses up neither.
    const bool pierces = perkPenetrate >= 1;
    const bool ricochets = perkRicochet >= 1;
    // Without a ricochet, a perkPenetrate of 2 goes 2, 1, 0 over the first two enemies, and the
    // arrow ends on the third.
    if (pierces && !ricochets)
        perkPenetrate -= 1;
    else if (!pierces && ricochets)
        Ricochet(enemy);
    else if (!pierces)
        DisableItself();
}

void ArrowController::Ricochet(const Collider& justHit)
{
    --perkRicochet;
    const auto nearby = Physics::OverlapCircle(Position(), kRicochetRange, Layers::kEnemyObject);
    if (nearby.empty() || nearby.front() == &justHit) {
        DisableItself();
        return;
    }
    const Vec2 target = nearby.front()->Require<EnemyController>().Center();
    Object().SetRotation(AngleOf(target - Position()));
}

} // namespace qw
