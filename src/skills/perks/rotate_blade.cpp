/*
 * Overrides the reaction to a contact, so that an enemy is hurt and marked while nothing here ends
 * the flight; the movement is inherited.
 */
#include "skills/perks/rotate_blade.h"

#include "battle/game_manager.h"
#include "battle/object_pooler.h"
#include "battle/scene_names.h"
#include "enemies/enemy_controller.h"
#include "platform/content/describe.h"
#include "skills/perks/perk_pools.h"

namespace qw {
namespace {

constexpr float kCutEffectTime = 1;

} // namespace

QW_DESCRIBE(RotateBlade) {}

void RotateBlade::OnCreate()
{
    Base::OnCreate();
    // Looked up once and kept, because each cut needs its effect pool.
    gameManager = &FindComponent<GameManager>();
}

void RotateBlade::OnTriggerEnter(Collider& other)
{
    if (!other.HasTag(Tags::kEnemy))
        return;
    auto& enemy = other.Require<EnemyController>();
    enemy.TakeDamage(damage, true);
    gameManager->effectObjectPooler->ShowEffect(PerkPools::kBladeCut, enemy.Center(), kCutEffectTime);
}

} // namespace qw
