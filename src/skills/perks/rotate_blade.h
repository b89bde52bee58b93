#pragma once

#include "skills/perks/mini_arrow.h"

namespace qw {

class GameManager;

/// A whirling blade. It flies as a splinter does, but cuts every enemy on its way and flies on.
class RotateBlade : public MiniArrow {
    QW_COMPONENT(RotateBlade, MiniArrow)

    Handle<GameManager> gameManager;

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
};

} // namespace qw
