/*
 * Throws a bomb across the field in shrinking hops and blows it up. Two routines start together on
 * spawn: one moves the bomb and turns its collider on at landing, the other sets it off after
 * autoDestructTime. Explosion deactivates the bomb before doing harm, so a second call in the same
 * life does nothing. Its damage scales with the arrow handed in.
 */
#include "battle/field_weapons/squirrel_bomb.h"

#include "battle/arrow_controller.h"
#include "battle/game_manager.h"
#include "battle/object_pooler.h"
#include "battle/scene_names.h"
#include "core/sound_manager.h"
#include "enemies/enemy_controller.h"
#include "platform/content/describe.h"
#include "platform/scene/random.h"

namespace qw {
namespace {

// Each hop's share of the whole way, of the whole time and of the whole spin.
constexpr std::array kHops{0.65f, 0.2f, 0.1f, 0.035f, 0.015f};
constexpr size_t kFirstLowHop = 2;
constexpr float kHopSpeed = 0.6f;
constexpr float kSpin = 1080;
constexpr Rect kLandingArea{{-1, GameManager::minY + 1}, {GameManager::maxX - 1, GameManager::maxY - 1}};

constexpr float kRetryInterval = 0.5f;
constexpr std::string_view kExplosionEffect = "bigexplo";
constexpr float kExplosionEffectTime = 3;

} // namespace

QW_DESCRIBE(SquirrelBomb)
{
    QW_FIELDS(basicExplosionRange, autoDestructTime, shadow, attackSound);
    QW_STATE(squirrelABombAddDamage, squirrelABombAddexplosionRange);
}

void SquirrelBomb::OnCreate()
{
    gameManager = &FindComponent<GameManager>();
    col = &Require<Collider>();
    bodySpriteRendere.Collect(Object().Descendant("Body"));
}

void SquirrelBomb::OnObjectSpawn()
{
    shadow->SetActive(false);
    Spinner().SetRotation(Random::Range(0.0f, 360.0f));
    StartRoutine(ThrowingSquirrelBomb());
    StartRoutine(AutoDestruct());
}

Routine SquirrelBomb::ThrowingSquirrelBomb()
{
    // Off while in the air, so that nothing can touch the bomb before it lands.
    col->SetEnabled(false);
    const Vec2 destination{Random::Range(kLandingArea.min.x, kLandingArea.max.x),
                           Random::Range(kLandingArea.min.y, kLandingArea.max.y)};
    const Vec2 way = destination - Position();
    Vec2 hopEnd = Position();
    for (size_t hop = 0; hop < kHops.size(); ++hop) {
        const float share = kHops[hop];
        // The shares add up to 1, so the flight takes 1 / 0.6, about 1.67 seconds, and the first
        // hop 0.65 / 0.6, about 1.08.
        const float seconds = share / kHopSpeed;
        shadow->SetActive(hop >= kFirstLowHop);
        // Built from the planned ends, not from Position(), so an inexact landing does not shift
        // the later hops.
        hopEnd += way * share;
        Tween::Jump(Object(), hopEnd, share * glm::distance(Position(), hopEnd), seconds).With(Ease::Linear);
        Tween::RotateBy(Spinner(), kSpin * share, seconds).With(Ease::Linear);
        co_await Seconds{seconds};
    }
    col->SetEnabled(true);
    SetSortingLayer();
}

Routine SquirrelBomb::AutoDestruct()
{
    co_await NextFrame{};
    co_await Seconds{autoDestructTime};
    // The explosion takes its damage from this arrow, so it is put off until there is one.
    while (!gameManager->mainArrowControllerSample)
        co_await Seconds{kRetryInterval};
    Explosion(*gameManager->mainArrowControllerSample);
}

void SquirrelBomb::Explosion(const ArrowController& arrow)
{
    // Two arrows may arrive in one step.
    if (!IsActive())
        return;
    SetActive(false);

    // A basic range of 2 with a bonus of 0.5 reaches 3.
    const float radius = basicExplosionRange * (1 + squirrelABombAddexplosionRange);
    const float damage = arrow.damage * (1 + squirrelABombAddDamage);
    const Vec2 center = bodySpriteRendere.First().Bounds().Center();
    gameManager->effectObjectPooler->ShowEffect(kExplosionEffect, center, kExplosionEffectTime, radius);
    SoundManager::Instance().AttackSound(attackSound);
    for (Collider* enemy : Physics::OverlapCircle(center, radius, Layers::kEnemyObject))
        enemy->Require<EnemyController>().TakeDamage(damage, true);

    gameManager->currentManaCount += gameManager->chemical_squirrelBombManaBonus;
    gameManager->ResetManaUIStatus();
}

} // namespace qw
