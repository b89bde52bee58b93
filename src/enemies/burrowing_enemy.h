#pragma once

#include "enemies/enemy_controller.h"

namespace qw {

/// The base of enemies that never walk. Their move is a trip underground, where they can be neither seen nor hit, to a
/// free place at which they come up. The bool "move" plays the surfacing, and the trigger "skill1" the dive.
class BurrowingEnemy : public EnemyController {
    QW_COMPONENT(BurrowingEnemy, EnemyController)

    /// The mean time underground.
    float burrowTime = 3;
    /// Carries over into the copy's next life.
    float burrowProbabilty = 0;
    float burrowAddProbabilty = 0.35f;
    /// Of the surfacing, and of the dive.
    float appearDelayTime = 0.5f;
    /// How far from the edges of the field it comes up.
    float appearPositionOffset = 3;

    /// Shows or hides the figure and its bar.
    void ActiveModel(bool active);
    void ShowingHpStatus() override;

protected:
    Routine Moving() override;
    /// The dive.
    Routine Skill1() override;

    /// Whether it dives now. Each time that it stays makes that likelier.
    bool RollBurrow();
    void GoUnderground();
    virtual Vec2 DrawSurfacingPlace() const;
    /// Moves to a place that no wall stands on, trying one a frame.
    Routine Tunnel();
    /// Comes up, and idles.
    Routine Surface();

private:
    bool IsBlocked(Vec2 place) const;
};

} // namespace qw
