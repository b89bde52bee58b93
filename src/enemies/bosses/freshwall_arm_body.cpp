/*
 * Fills in the references itself, because this OnCreate doesn't call the base's and would
 * otherwise leave them unset.
 */
#include "enemies/bosses/freshwall_arm_body.h"

#include "battle/game_manager.h"
#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(FreshwallArmBody) {}

void FreshwallArmBody::OnCreate()
{
    gameManager = &FindComponent<GameManager>();
    softBoxCollider = &Require<Collider>();
    mainBodyTransform = &Object();
}

} // namespace qw
