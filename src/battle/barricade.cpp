/*
 * Handles a pooled barricade's reset and its destruction. Dead sets off the explosion if the
 * spawner asked for one, lowers the game manager's count of barricades and leaves the rest to the
 * base class.
 */
#include "battle/barricade.h"

#include "battle/game_manager.h"
#include "battle/object_pooler.h"
#include "battle/scene_names.h"
#include "core/sound_manager.h"
#include "enemies/enemy_controller.h"
#include "platform/content/describe.h"
#include "platform/physics/physics.h"

namespace qw {
namespace {

constexpr std::string_view kExplosionEffect = "smallexplo";
constexpr float kExplosionEffectTime = 3;

} // namespace

QW_DESCRIBE(Barricade)
{
    QW_FIELDS(explosionRange, burnDamageOffset, attackSound);
    QW_STATE(explosion, explosionBurnBonus);
}

void Barricade::OnObjectSpawn()
{
    Base::OnObjectSpawn();
    // Clears the upgrade of the last use, which a reused barricade would otherwise keep.
    explosion = false;
    explosionBurnBonus = 0;
}

void Barricade::Dead()
{
    if (explosion)
        Explode();
    --gameManager->currentBarricadeCreateCount;
    Base::Dead();
}

void Barricade::Explode()
{
    SoundManager::Instance().AttackSound(attackSound);
    ActiveExplosionEffect();
    // With a main arrow damage of 200, an offset of 0.5 and a bonus of 0.2, the burn is 200 * 0.5
    // * 1.2 = 120.
    const float burn = gameManager->currentStandardMainArrowDamage * burnDamageOffset * (1 + explosionBurnBonus);
    for (Collider* enemy : Physics::OverlapCircle(Center(), explosionRange, Layers::kEnemyObject))
        enemy->Require<EnemyController>().ActivateBurnedState(burn);
}

void Barricade::ActiveExplosionEffect()
{
    gameManager->effectObjectPooler->ShowEffect(kExplosionEffect, Center(), kExplosionEffectTime, explosionRange);
}

} // namespace qw
