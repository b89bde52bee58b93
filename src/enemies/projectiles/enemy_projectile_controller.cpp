/*
 * Gives projectiles two ways to end in play: Strike on a contact, and Expire when the time runs
 * out. Both go through Spend, which shows the explosion and switches the object off.
 */
#include "enemies/projectiles/enemy_projectile_controller.h"

#include "battle/game_manager.h"
#include "battle/object_pooler.h"
#include "battle/scene_names.h"
#include "core/sound_manager.h"
#include "enemies/player_side.h"
#include "platform/content/describe.h"
#include "platform/physics/collider.h"

namespace qw {
namespace {

constexpr float kExplosionTime = 1.5f;

} // namespace

QW_DESCRIBE(EnemyProjectileController)
{
    QW_FIELDS(explosionName, attackSound);
    QW_STATE(projectileDamage);
}

void EnemyProjectileController::Validate() const
{
    // An empty name means no explosion, so no pool is needed for it.
    if (!explosionName.empty())
        ExpectPool(Poolers::kEffects, explosionName);
}

void EnemyProjectileController::OnCreate()
{
    gameManager = &FindComponent<GameManager>();
}

void EnemyProjectileController::Spend()
{
    // Its own hit may have ended the battle, and cleared the field.
    if (!IsActive())
        return;
    if (!explosionName.empty())
        gameManager->effectObjectPooler->ShowEffect(explosionName, Position(), kExplosionTime);
    // Also guards against repeats: a second call finds the object inactive and returns, so it
    // explodes once.
    SetActive(false);
}

Routine EnemyProjectileController::Expire(float& timeLeft, float step)
{
    // The count runs on the caller's own variable, which must outlive this routine.
    co_await CountDown(timeLeft, step);
    Spend();
}

void EnemyProjectileController::Strike(const Collider& other)
{
    if (IsPlayerSide(other)) {
        SoundManager::Instance().AttackSound(attackSound);
        HurtPlayerSide(*gameManager, other, projectileDamage, Position().y);
        Spend();
    } else if (other.HasTag(Tags::kEndline)) {
        // The end line spends the projectile without a sound or damage.
        Spend();
    }
}

} // namespace qw
