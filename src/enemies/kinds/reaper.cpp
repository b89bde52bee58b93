/*
 * Runs a fading cycle beside the walk: Moving starts CloackingCor, waits for WalkUpToTarget and
 * resets the cycle before it switches to the attack. The tweens kept in allTweenList only tint the
 * sprites, while ShowBody switches the body, the collider and the health bar together.
 */
#include "enemies/kinds/reaper.h"

#include "battle/scene_names.h"
#include "platform/animation/animator.h"
#include "platform/content/describe.h"

namespace qw {
namespace {

constexpr float kFadeTime = 0.5f;
constexpr Color kCloaked{0, 0, 0, 0};

} // namespace

QW_DESCRIBE(Reaper)
{
    QW_FIELDS(uncloakingTime, cloakingTime, shadow, dectectTransform);
}

void Reaper::OnObjectSpawn()
{
    // Its last life may have ended while it was cloaked.
    ResetCloaking();
    Base::OnObjectSpawn();
}

SearchResult Reaper::FindPlayerObject()
{
    return Notice(Physics::Raycast(dectectTransform->Position(), {-1, 0}, finalAttackRange, Layers::kPlayerObject));
}

Routine Reaper::Moving()
{
    ResetCloaking();
    cloackingCor = StartRoutine(CloackingCor());
    co_await WalkUpToTarget();
    ResetCloaking();
    SwitchTo(EnemyAction::Attack);
}

Routine Reaper::CloackingCor()
{
    // With the default times of 2 seconds, a fade out starts at 2, hides the body at 2.5, and the
    // next fade in shows it again at 4.
    for (;;) {
        CloackingSmoothly(false);
        co_await Seconds{uncloakingTime};
        CloackingSmoothly(true);
        co_await Seconds{cloakingTime};
    }
}

void Reaper::ResetCloaking()
{
    // Both have to end: a live routine would start the next fade, and a live tween would go on
    // tinting over the colour set below.
    cloackingCor.Stop();
    KillAllTween();
    CloackingInstantly(false);
}

void Reaper::KillAllTween()
{
    for (const Tween& fade : allTweenList)
        fade.Kill();
    allTweenList.clear();
}

void Reaper::CloackingSmoothly(bool active)
{
    // An older fade would pull the same sprites toward the other colour, and a late fade out could
    // still hide the body when it completes.
    KillAllTween();
    const Color target = active ? kCloaked : Color::White();
    // Showing comes before the fade in, but hiding waits for the end of the fade out, so the
    // collider stays on during that half second.
    if (!active)
        ActiveBody();
    // The shadow is left out here because its own tween below also carries the callback.
    for (SpriteRenderer* sprite : bodySpriteRenderes)
        if (sprite != shadow.Ptr())
            allTweenList.push_back(Tween::Tint(*sprite, target, kFadeTime));
    allTweenList.push_back(Tween::Tint(*shadow, target, kFadeTime).OnComplete([this, active] {
        if (active)
            DeactiveBody();
    }));
}

void Reaper::CloackingInstantly(bool active)
{
    bodySpriteRenderes.SetColor(active ? kCloaked : Color::White());
    ShowBody(!active);
}

void Reaper::ShowBody(bool shown)
{
    // The shadow is a part of the model.
    bodyAnimator->SetActive(shown);
    bodyAnimator->SetBool("move", currentAction == EnemyAction::Move);
    softBoxCollider->SetEnabled(shown);
    if (hpSetGameObject)
        hpSetGameObject->SetActive(shown);
}

void Reaper::ShowingHpStatus()
{
    // Burns and poison go on while it is cloaked, when a bar would give it away.
    if (bodyAnimator->IsActive())
        Base::ShowingHpStatus();
    else
        ResetHpBar();
}

} // namespace qw
