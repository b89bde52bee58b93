#pragma once

#include "enemies/enemy_controller.h"

namespace qw {

/// The base of enemies that look for no target. They walk to their post, which lies their attack range from the castle,
/// and stand there; a wall in the way holds them up for as long as it lasts.
class PostedEnemy : public EnemyController {
    QW_COMPONENT(PostedEnemy, EnemyController)

    /// Whether it is at its post.
    bool CheckGetDest() const;
    bool CheckWallInFrontOf();

protected:
    Routine Idle() override;
    Routine Moving() override;
    void OnWallContact() override { SwitchTo(EnemyAction::Idle); }
};

} // namespace qw
