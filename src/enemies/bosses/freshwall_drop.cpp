/*
 * Takes a pod through one pooled life: a tween flies it to a random spot, its completion bursts
 * the pod and hatches the minion, and a fade then switches the object off.
 */
#include "enemies/bosses/freshwall_drop.h"

#include "battle/game_manager.h"
#include "core/sound_manager.h"
#include "enemies/minions.h"
#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "platform/content/describe.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/random.h"

namespace qw {
namespace {

constexpr float kFlightTime = 0.5f;
constexpr float kHatchedIdleTime = 1.5f;
constexpr float kWitherTime = 1;
constexpr Color kWithered{0, 0, 0, 0};

} // namespace

QW_DESCRIBE(FreshwallDrop)
{
    QW_FIELDS(dropAnimator, spriteRenderer, dropSprite, dropEffectSprite);
}

void FreshwallDrop::OnCreate()
{
    gameManager = &FindComponent<GameManager>();
}

void FreshwallDrop::OnObjectSpawn()
{
    // Undoes the end of the previous life, which left the sprite transparent and burst and the
    // animator off.
    spriteRenderer->color = Color::White();
    spriteRenderer->sprite = dropSprite;
    dropAnimator->SetEnabled(true);
    destPos = {Random::Range(0.0f, 1.0f), Random::Range(-2.5f, 2.5f)};
    Tween::Move(Object(), destPos, kFlightTime).OnComplete([this] { ArriveDestPos(); });
}

void FreshwallDrop::ArriveDestPos()
{
    SoundManager::Instance().AttackSound(AttackSoundVar::SmallExplo);
    // Stopped before the rotation and sprite are set, so the flight clip can't overwrite them.
    dropAnimator->SetEnabled(false);
    spriteRenderer->Object().SetLocalRotation(0);
    spriteRenderer->sprite = dropEffectSprite;
    // The battle may end during the half second of flight; the pod then still bursts and fades,
    // but hatches nothing.
    if (GameManager::battleState)
        HatchMinion(*gameManager, spawnEnemyName, Position(), kHatchedIdleTime);
    Tween::Tint(*spriteRenderer, kWithered, kWitherTime).OnComplete([this] { DisableItself(); });
}

} // namespace qw
