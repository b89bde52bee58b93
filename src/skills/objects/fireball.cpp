/*
 * Flies along its own right axis until it touches an enemy, then hurts everyone within
 * explosionRange and ends its use.
 */
#include "skills/objects/fireball.h"

#include "battle/object_pooler.h"
#include "battle/scene_names.h"
#include "core/sound_manager.h"
#include "platform/content/describe.h"
#include "platform/physics/collider.h"
#include "skills/area_damage.h"

namespace qw {
namespace {

constexpr float kEffectTime = 3;

} // namespace

QW_DESCRIBE(Fireball)
{
    QW_FIELDS(moveSpeed, explosionRange);
}

void Fireball::OnCreate()
{
    effectObjectPooler = &FindComponent<ObjectPooler>(Poolers::kEffects);
}

void Fireball::Update()
{
    Object().Translate(Object().Right() * (moveSpeed * Time::Delta()));
}

void Fireball::Explosion()
{
    // The blast is centred on the collider, not on the object's origin. Effect and damage share
    // this centre and the same radius, so what is seen matches what is hurt.
    const Vec2 center = Require<Collider>().Bounds().Center();
    effectObjectPooler->ShowEffect("bigexplo", center, kEffectTime, explosionRange);
    HurtEnemiesAround(center, explosionRange, damage, false);
    SoundManager::Instance().AttackSound(attackSound);
    DisableItself();
}

} // namespace qw
