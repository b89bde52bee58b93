/*
 * Swings the vine by holding an animator flag on for a random pause, dropping it for one frame and
 * raising it again. The loop starts anew each time the arm leaves its pool.
 */
#include "enemies/bosses/freshwall_arm.h"

#include "core/sound_manager.h"
#include "platform/animation/animator.h"
#include "platform/content/describe.h"
#include "platform/scene/random.h"

namespace qw {

QW_DESCRIBE(FreshwallArm)
{
    QW_FIELDS(armAnimator, armActivateTime);
}

void FreshwallArm::Validate() const
{
    Expect(armActivateTime > 0, "a pause above 0");
}

void FreshwallArm::OnObjectSpawn()
{
    SetPosition(Vec2{0.0f});
    StartRoutine(ArmActivate());
}

Routine FreshwallArm::ArmActivate()
{
    // Delays the first swing too.
    co_await DrawPause();
    for (;;) {
        SetSwinging(true);
        co_await DrawPause();
        // One frame off rewinds the clip.
        SetSwinging(false);
        co_await NextFrame{};
    }
}

Seconds FreshwallArm::DrawPause() const
{
    // Drawn afresh for every swing: a mean of 10 gives 9 to 11 seconds.
    return {armActivateTime * Random::Range(0.9f, 1.1f)};
}

void FreshwallArm::SetSwinging(bool swinging)
{
    SoundManager::Instance().AttackSound(AttackSoundVar::BigSlash);
    armAnimator->SetBool("Activate", swinging);
}

} // namespace qw
