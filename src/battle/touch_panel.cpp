/*
 * Passes each drag point on to MoveArrowShootIndicator, and drops it while no battle is running.
 */
#include "battle/touch_panel.h"

#include "battle/game_manager.h"
#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(TouchPanel)
{
    QW_FIELDS(gameManager);
    QW_OPERATIONS(OnTouchDrag);
}

void TouchPanel::OnTouchDrag(Vec2 pos)
{
    if (GameManager::battleState)
        gameManager->MoveArrowShootIndicator(pos);
}

} // namespace qw
