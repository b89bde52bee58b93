/*
 * Holds enemies by making their bodies dynamic on entry and kinematic again on release, and hurts
 * all those held at each tick.
 */
#include "skills/pull_zone.h"

#include "core/sound_manager.h"
#include "enemies/enemy_controller.h"
#include "platform/physics/body.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace qw {

void PullZone::Catch(EnemyController& enemy)
{
    Body* body = enemy.Get<Body>();
    // Add comes last, so an enemy that fails an earlier test never enters the zone.
    if (!body || enemy.isBoss || !enemy.CanBeAffected() || !Add(enemy))
        return;
    body->bodyType = BodyType::Dynamic;
    body->drag = body->angularDrag = body->gravityScale = 0;
}

void PullZone::Release(EnemyController& enemy)
{
    // An enemy that Catch turned down is not in the zone, and its body must stay as it is.
    if (!Remove(enemy))
        return;
    enemy.SetSortingLayer();
    Body& body = enemy.Require<Body>();
    // A kinematic body keeps moving at its velocity, so the speed gained in the pull has to go.
    body.velocity = Vec2{0.0f};
    body.bodyType = BodyType::Kinematic;
    enemy.KeepWithinReach();
}

void PullZone::ReleaseAll()
{
    // Clear alone would leave the bodies dynamic.
    ForEach([this](EnemyController& enemy) { Release(enemy); });
    Clear();
}

void PullZone::Crush(float damage) const
{
    ForEach([damage](EnemyController& enemy) {
        enemy.SetSortingLayer();
        enemy.TakeDamage(damage, false);
        SoundManager::Instance().AttackSound(AttackSoundVar::Tick);
    });
}

void TintHole(SpriteRenderer& swirl, const std::vector<Handle<ParticleSystem>>& particles, float strength)
{
    swirl.color = {strength, strength, strength, strength};
    for (ParticleSystem* system : particles)
        system->startColor = swirl.color;
}

} // namespace qw
