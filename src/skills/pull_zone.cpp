#include "skills/pull_zone.h"

#include "enemies/enemy_controller.h"
#include "platform/physics/body.h"

namespace qw {

void PullZone::Catch(EnemyController& enemy)
{
    Body* body = enemy.Get<Body>();
    if (!body || enemy.isBoss || !enemy.CanBeAffected() || !Add(enemy))
        return;
    body->bodyType = BodyType::Dynamic;
    body->drag = body->angularDrag = body->gravityScale = 0;
}

void PullZone::Release(EnemyController& enemy)
{
    if (!Remove(enemy))
        return;
    enemy.SetSortingLayer();
    Body& body = enemy.Require<Body>();
    body.velocity = Vec2{0.0f};
    body.bodyType = BodyType::Kinematic;
}

void PullZone::ReleaseAll()
{
    ForEach([this](EnemyController& enemy) { Release(enemy); });
    Clear();
}

} // namespace qw
