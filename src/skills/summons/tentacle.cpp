/*
 * A rooted summon that strikes several enemies at once with arms drawn as lines. Roaming searches
 * the strip to the right of the mouth, and attacking repeats that search before every volley. A
 * volley gives each arm an enemy and a routine of its own. Volleys and arms are not among the
 * routines a switch of action stops, so an arm that is out still finishes its way after the unit
 * goes back to roaming.
 */
#include "skills/summons/tentacle.h"

#include "battle/object_pooler.h"
#include "battle/scene_names.h"
#include "core/sound_manager.h"
#include "enemies/enemy_controller.h"
#include "platform/content/describe.h"
#include "platform/render/line_renderer.h"

#include <algorithm>

namespace qw {
namespace {

constexpr std::string_view kKnockbackEffect = "s14_s";
constexpr float kKnockbackPower = 2;
constexpr float kSearchInterval = 0.25f;
constexpr float kTentacleInterval = 0.1f;
// Whole ways a second.
constexpr float kReachSpeed = 10, kRetractSpeed = 2;
constexpr float kArrivalDistance = 0.1f;

bool IsStillThere(const Handle<EnemyController>& enemy)
{
    return enemy && enemy.InSameLife() && enemy->IsActive();
}

} // namespace

QW_DESCRIBE(Tentacle)
{
    QW_FIELDS(tentacleCount, mouthCenter, tentacles, spawnDelay, attackSprites);
    QW_OPERATIONS(Knockback, KnockbackEnemies);
}

void Tentacle::Validate() const
{
    Base::Validate();
    for (const auto& tentacle : tentacles)
        Expect(tentacle->Get<LineRenderer>() != nullptr, "a LineRenderer on every tentacle");
}

void Tentacle::OnCreate()
{
    Base::OnCreate();
    effectObjectPooler = &FindComponent<ObjectPooler>(Poolers::kEffects);
}

void Tentacle::OnObjectSpawn()
{
    Base::OnObjectSpawn();
    SetMouthOpen(false);
    for (const auto& tentacle : tentacles) {
        // An arm may have been out when the last life of this copy ended, so each is drawn in
        // before it is hidden.
        Stretch(*tentacle, mouthCenter->Position());
        tentacle->SetActive(false);
    }
}

void Tentacle::KnockbackEnemies()
{
    // Called by name, so the string must change along with the method.
    Invoke("Knockback", spawnDelay);
}

void Tentacle::Knockback()
{
    effectObjectPooler->GetPooledObject(kKnockbackEffect, Position());
    const Rect mouth = col->Bounds();
    for (Collider* found : Physics::OverlapArea(mouth.min, mouth.max, Layers::kEnemyObject))
        if (auto* enemy = found->Get<EnemyController>())
            enemy->ActivateKnockback(kKnockbackPower, true);
}

// Refills the list that a running volley also reads. The strip is as tall as the collider and
// `finalAttackRange` long: a right edge at x -4 and a range of 6 cover x -4 to 2.
bool Tentacle::FindEnemyObject()
{
    targetEnemies.clear();
    const Rect mouth = col->Bounds();
    const Vec2 farCorner{mouth.max.x + finalAttackRange, mouth.max.y};
    for (Collider* found : Physics::OverlapArea({mouth.max.x, mouth.min.y}, farCorner, Layers::kEnemyObject))
        if (auto* enemy = found->Get<EnemyController>())
            targetEnemies.emplace_back(enemy);
    return !targetEnemies.empty();
}

Routine Tentacle::Roaming()
{
    while (!FindEnemyObject())
        co_await Seconds{kSearchInterval};
    SwitchTo(Action::Attack);
}

Routine Tentacle::Attacking()
{
    co_await Seconds{initAttackSpeed};
    while (FindEnemyObject()) {
        // Not awaited, so the time between attacks counts from the start of a volley, not from its
        // end.
        StartRoutine(AttackTantacles());
        co_await Seconds{currnetAttackSpeed};
    }
    SwitchTo(Action::Roam);
}

Routine Tentacle::AttackTantacles()
{
    SetMouthOpen(true);
    // With 3 arms allowed, 4 fitted and 2 enemies found, 2 arms go out.
    const size_t count = std::min({static_cast<size_t>(tentacleCount), tentacles.size(), targetEnemies.size()});
    // A later search may shorten the list meanwhile.
    for (size_t i = 0; i < count && i < targetEnemies.size() && IsStillThere(targetEnemies[i]); ++i) {
        // The arm gets its own handle to the enemy, so a rebuilt list does not change its aim
        // halfway.
        StartRoutine(AttackingTentacle(*tentacles[i], targetEnemies[i]));
        co_await Seconds{kTentacleInterval};
    }
    co_await Seconds{kTentacleInterval};
    // The mouth shuts on time, even if arms are still on their way back.
    SetMouthOpen(false);
}

Routine Tentacle::AttackingTentacle(SceneObject& tentacle, Handle<EnemyController> targetEnemy)
{
    // An arm's position is its tip.
    const auto isAt = [&](Vec2 point) { return glm::distance(tentacle.Position(), point) <= kArrivalDistance; };
    const Vec2 mouth = mouthCenter->Position();
    Vec2 target = targetEnemy->Center();
    tentacle.SetActive(true);
    tentacle.SetRotation(AngleOf(target - mouth));
    Stretch(tentacle, mouth);

    // `t` reaches 1 after a tenth of a second, whatever the distance. Mixing towards the enemy's
    // present centre makes the tip follow it and land on it at 1. If the enemy goes first, the arm
    // stops where it is.
    for (float t = 0; IsStillThere(targetEnemy) && !isAt(targetEnemy->Center()); t += Time::Delta() * kReachSpeed) {
        Stretch(tentacle, glm::mix(mouth, targetEnemy->Center(), Clamp01(t)));
        co_await NextFrame{};
    }
    co_await NextFrame{};
    // Asked again because a frame has passed since the loop ended.
    if (IsStillThere(targetEnemy)) {
        SoundManager::Instance().AttackSound(AttackSoundVar::BasicHit);
        targetEnemy->TakeDamage(finalDamage, true);
    }

    // If the enemy is gone, the arm draws back from the point its tip had reached.
    target = tentacle.Position();
    for (float t = 0; !isAt(mouth); t += Time::Delta() * kRetractSpeed) {
        // While the enemy lives, the way back is measured from its present centre, so the arm
        // keeps pointing at it. The return takes about half a second.
        if (IsStillThere(targetEnemy))
            target = targetEnemy->Center();
        Stretch(tentacle, glm::mix(target, mouth, Clamp01(t)));
        co_await NextFrame{};
    }
    tentacle.SetActive(false);
}

// Moves the tip and redraws the line from the mouth to it; both must change together, as the
// arrival test reads only the position.
void Tentacle::Stretch(SceneObject& tentacle, Vec2 tip) const
{
    tentacle.SetPosition(tip);
    auto& arm = tentacle.Require<LineRenderer>();
    arm.SetPoint(0, mouthCenter->Position());
    arm.SetPoint(1, tip);
}

void Tentacle::SetMouthOpen(bool open) const
{
    // The first sprite is the closed mouth, the second the open one.
    bodySpriteRenderes.First().sprite = attackSprites[open ? 1 : 0];
}

} // namespace qw
