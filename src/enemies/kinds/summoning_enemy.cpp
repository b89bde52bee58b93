/*
 * Repeats a special action on a timer: once the count runs out, ChooseAction picks the action and
 * ResetAction follows at once.
 */
#include "enemies/kinds/summoning_enemy.h"

#include "platform/content/describe.h"

namespace qw {
namespace {

constexpr float kTimerStartDelay = 0.1f;
constexpr float kTimerStep = 0.5f;

} // namespace

QW_DESCRIBE(SummoningEnemy) {}

Routine SummoningEnemy::RepeatSpecialAction(float period, float& timeLeft)
{
    co_await Seconds{kTimerStartDelay};
    for (;;) {
        for (timeLeft = period; timeLeft > 0;) {
            // Waits come in whole steps: a period of 1.2 goes through 0.7, 0.2 and -0.3, which
            // takes 1.5 seconds.
            timeLeft -= kTimerStep;
            co_await Seconds{kTimerStep};
        }
        ChooseAction();
        ResetAction();
        co_await NextFrame{};
    }
}

} // namespace qw
