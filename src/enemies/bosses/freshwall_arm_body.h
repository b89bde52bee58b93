#pragma once

#include "enemies/enemy_controller.h"

namespace qw {

/// The leaf on the Hungry Hedge's vine. It counts as an enemy so that arrows end on it, but it does nothing, and
/// nothing can hurt or move it.
class FreshwallArmBody : public EnemyController {
    QW_COMPONENT(FreshwallArmBody, EnemyController)

    bool TakeDamage(float, bool) override { return false; }
    bool TakeDamage(float, ArrowController&, bool) override { return false; }
    bool CanBeAffected() const override { return false; }

    void Validate() const override {}
    void OnCreate() override;
    void OnObjectSpawn() override {}
};

} // namespace qw
