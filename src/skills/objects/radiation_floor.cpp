/*
 * Hurts the enemies standing on a floor tick by tick, and poisons or burns them as the radiation
 * flag says. A contact only lists an enemy; the damage comes from Update. The floor grows when it
 * is handed out and shrinks at its end.
 */
#include "skills/objects/radiation_floor.h"

#include "enemies/enemy_controller.h"
#include "platform/animation/tween.h"
#include "platform/content/describe.h"
#include "skills/area_damage.h"

namespace qw {
namespace {

constexpr float kGrowTime = 0.25f;

} // namespace

QW_DESCRIBE(RadiationFloor)
{
    QW_FIELDS(radiation, damageIntervalTime);
}

void RadiationFloor::Validate() const
{
    Expect(damageIntervalTime > 0, "a tick interval above 0");
}

void RadiationFloor::OnCreate()
{
    body.Collect(Object().Descendant("body"));
    // A spawner may write lifeTime, and a pooled floor would keep that value. OnObjectSpawn
    // therefore puts this one back before each use.
    templateLifeTime = lifeTime;
}

void RadiationFloor::OnObjectSpawn()
{
    lifeTime = templateLifeTime;
    Base::OnObjectSpawn();
    SetSortingLayer();
    Object().SetLocalScale(0);
    Tween::Scale(Object(), 1, kGrowTime);
}

void RadiationFloor::DisableItself()
{
    // The object is switched off only when it has shrunk, and Update goes on ticking until then.
    Tween::Scale(Object(), 0, kGrowTime).OnComplete([this] { DisableObject(); });
}

void RadiationFloor::Update()
{
    if (!TickIsDue(nextAttackDelay, damageIntervalTime))
        return;
    enemies.ForEach([this](EnemyController& enemy) {
        Strike(enemy, false);
        if (radiation)
            enemy.ActivatePoisoningState(damage);
        else
            enemy.ActivateBurnedState(damage);
    });
}

void RadiationFloor::OnEnemyContact(EnemyController& enemy)
{
    // Touching the collider is not enough: the enemy must also pass the test against the floor's
    // own height.
    if (TreadsAt(enemy, Position().y))
        enemies.Add(enemy);
}

void RadiationFloor::OnTriggerExit(Collider& other)
{
    if (const EnemyController* enemy = EnemyOf(other))
        enemies.Remove(*enemy);
}

} // namespace qw
