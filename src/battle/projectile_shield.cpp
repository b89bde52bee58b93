/*
 * Gives a pooled player object a fade-in at each hand-out and its own sounds for a hit and for its
 * end.
 */
#include "battle/projectile_shield.h"

#include "core/sound_manager.h"
#include "platform/animation/tween.h"
#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(ProjectileShield)
{
    QW_FIELDS(lifeTime, createTime);
}

void ProjectileShield::OnObjectSpawn()
{
    Base::OnObjectSpawn();
    SpriteRenderer& dome = bodySpriteRenderes.First();
    // A reused copy still has its last colour, so it is made transparent before the tween brings
    // it to full white.
    dome.color = {0, 0, 0, 0};
    Tween::Tint(dome, Color::White(), createTime);
}

void ProjectileShield::HitSound()
{
    SoundManager::Instance().ShieldImpactSound();
}

void ProjectileShield::Dead()
{
    SoundManager::Instance().ShieldOFFSound();
    Base::Dead();
}

} // namespace qw
