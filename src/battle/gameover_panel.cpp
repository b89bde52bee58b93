/*
 * Looks up the scene's GameManager at call time and hands over to its SetLoseRelated.
 */
#include "battle/gameover_panel.h"

#include "battle/game_manager.h"
#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(GameoverPanel)
{
    QW_OPERATIONS(CallGameEnd);
}

void GameoverPanel::CallGameEnd()
{
    FindComponent<GameManager>().SetLoseRelated();
}

} // namespace qw
