/*
 * Swaps the sprite on the bow's renderer, through the ClosetManager that OnCreate finds.
 */
#include "battle/hold_hand.h"

#include "core/data_manager.h"
#include "facilities/closet_manager.h"
#include "platform/content/describe.h"
#include "platform/render/sprite_renderer.h"

namespace qw {

QW_DESCRIBE(HoldHand)
{
    QW_FIELDS(bowSpriteRenderer);
    QW_OPERATIONS(ChangeSprite);
}

void HoldHand::OnCreate()
{
    closetManager = &FindComponent<ClosetManager>();
}

void HoldHand::ChangeSprite(int mainSprite)
{
    // The equipped index is read at each call, so a newly equipped bow shows from the next call
    // on.
    const ClosetInfo& bow = closetManager->bowInfo[DataManager::Instance().equippedBowIndex];
    bowSpriteRenderer->sprite = mainSprite != 0 ? bow.secondSprite : bow.mainSprite;
}

} // namespace qw
