/*
 * Moves and tints the sprites of one figure as a group. Collect fills two lists in step, so index
 * i stands for one sprite and its authored order. SortAtHeight starts from those stored orders,
 * which keeps repeated calls from adding up.
 */
#include "battle/body_sprites.h"

#include "battle/game_manager.h"
#include "platform/base/numbers.h"

namespace qw {

int SortingOrderAtHeight(float y)
{
    return ToInt(y * GameManager::standardSortingOrderChangeValue);
}

void BodySprites::Collect(const SceneObject& body)
{
    for (SpriteRenderer* sprite : body.GetAllInChildren<SpriteRenderer>()) {
        sprites_.emplace_back(sprite);
        initSortingOrder_.push_back(sprite->order);
    }
}

void BodySprites::SortAtHeight(float y) const
{
    const int offset = SortingOrderAtHeight(y);
    for (size_t i = 0; i < sprites_.size(); ++i)
        sprites_[i]->order = initSortingOrder_[i] + offset;
}

void BodySprites::SetColor(Color color) const
{
    for (SpriteRenderer* sprite : sprites_)
        sprite->color = color;
}

} // namespace qw
