/*
 * An enemy that passes the height test is struck, poisoned and marked with an effect, and the mine
 * then disables itself.
 */
#include "skills/objects/spore_mine.h"

#include "battle/object_pooler.h"
#include "battle/scene_names.h"
#include "enemies/enemy_controller.h"
#include "platform/content/describe.h"
#include "skills/area_damage.h"

namespace qw {
namespace {

constexpr float kBurstTime = 1;

} // namespace

QW_DESCRIBE(SporeMine) {}

void SporeMine::OnCreate()
{
    effectObjectPooler = &FindComponent<ObjectPooler>(Poolers::kEffects);
    body.Collect(Object().Descendant("body"));
}

void SporeMine::OnObjectSpawn()
{
    Base::OnObjectSpawn();
    SetSortingLayer();
}

void SporeMine::OnEnemyContact(EnemyController& enemy)
{
    // A contact at the wrong height returns before DisableItself, so the mine stays in place for
    // the next one.
    if (!TreadsAt(enemy, Position().y))
        return;
    Strike(enemy, false);
    enemy.ActivatePoisoningState(damage);
    effectObjectPooler->ShowEffect("s1e", Position(), kBurstTime);
    DisableItself();
}

} // namespace qw
