#pragma once

#include "enemies/kinds/posted_enemy.h"

namespace qw {

/// The base of enemies that never strike, but bring others. A timer starts their special action whatever they are
/// doing, and even cuts a stun short.
class SummoningEnemy : public PostedEnemy {
    QW_COMPONENT(SummoningEnemy, PostedEnemy)

protected:
    /// Runs for the rest of this life. `timeLeft` is a field.
    Routine RepeatSpecialAction(float period, float& timeLeft);
    /// Sets `currentAction` to what the timer starts.
    virtual void ChooseAction() {}
};

} // namespace qw
