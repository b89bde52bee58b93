#pragma once

#include "battle/game_manager.h"
#include "enemies/enemy_controller.h"

namespace qw {

/// The enemy that a search has found, unless it has yet to walk on to the field.
inline EnemyController* EnemyOnField(const Collider& found)
{
    return found.Position().x < GameManager::maxX ? found.Get<EnemyController>() : nullptr;
}

} // namespace qw
