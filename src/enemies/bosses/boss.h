#pragma once

#include "enemies/enemy_controller.h"

namespace qw {

/// The cycle that bosses share, laid over a kind of enemy: `EnemyController`, `MeleeEnemy` or `RangeEnemy`. A boss
/// walks up and attacks, ever more likely to withdraw. After a withdrawal, or when a wall stops it, it idles and then
/// chooses between its skills and walking up again. Both chances carry over into the copy's next battle.
template <class Kind>
class Boss : public Kind {
    QW_COMPONENT(Boss, Kind)

    float withdrawProbabilty = 0;
    float withdrawAddProbabilty = 0.2f;
    /// The chance that a streak of skills ends.
    float skillProbabilty = 0;
    float skillAddProbabilty = 0.25f;

    /// Starts what follows an idle spell. Without skills that is the next walk.
    virtual void ChooseAction();

protected:
    Routine Idle() override;
    Routine Attacking() override;
    void OnWallContact() override;

    /// Whether one more skill follows. Each makes the next less likely.
    bool StreakGoesOn();
    // The streak of a boss with one skill, and with two.
    void ChooseByStreak();
    void ChooseByStreak(float skill1Share);
    /// Its one skill or a walk, whatever came before.
    void ChooseBySplit(float skill1Share);

    /// Starts a clip, whose events do the work, and waits.
    Routine PlaySkill(std::string_view trigger, float seconds);
    Routine PlaySkillAndChoose(std::string_view trigger, float seconds);
    /// Runs until it has a target. Neither slows nor buffs change the speed.
    Routine Charge(float speed);
};

} // namespace qw
