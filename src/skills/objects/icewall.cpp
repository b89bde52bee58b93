/*
 * Shoves the enemies under the wall when it has landed, and shows the effects of its landing and
 * its breaking.
 */
#include "skills/objects/icewall.h"

#include "battle/game_manager.h"
#include "battle/object_pooler.h"
#include "battle/scene_names.h"
#include "enemies/enemy_controller.h"
#include "platform/content/describe.h"

namespace qw {
namespace {

constexpr float kKnockbackPower = 2;
constexpr float kShatterTime = 1;

} // namespace

QW_DESCRIBE(Icewall)
{
    QW_FIELDS(spawnDelay);
    QW_OPERATIONS(Knockback);
}

void Icewall::KnockbackEnemies()
{
    // The string names the operation listed in QW_OPERATIONS, so the two must be renamed together.
    Invoke("Knockback", spawnDelay);
}

void Icewall::Knockback()
{
    // It was sorted while it was still up in the sky.
    SetSortingLayer();
    // Half the sprite's height below the origin: a body 3 high puts the landing effect 1.5 lower.
    const float height = bodySpriteRenderes.First().Bounds().Size().y;
    gameManager->effectObjectPooler->GetPooledObject("s14_s", Position() - Vec2{0, height / 2});
    const Rect area = Require<Collider>().Bounds();
    // Asks who is there at this very moment; nobody is tracked during the fall.
    for (Collider* enemy : Physics::OverlapArea(area.min, area.max, Layers::kEnemyObject))
        enemy->Require<EnemyController>().ActivateKnockback(kKnockbackPower, true);
}

void Icewall::Dead()
{
    gameManager->effectObjectPooler->ShowEffect("iceShatter", Position(), kShatterTime);
    Base::Dead();
}

} // namespace qw
