#pragma once

#include "platform/scene/component.h"
#include "skills/pull_zone.h"

namespace qw {

class ParticleSystem;
class SpriteRenderer;

/// Drifts down a lane from behind the castle, dragging along and crushing every enemy that is not a boss.
class Blackhole : public Component {
    QW_COMPONENT(Blackhole, Component)

    /// Of one tick.
    float damage = 0;
    float blackholeAttackIntervalTime = 0.25f;
    float nextAttackDelay = 0;
    float moveSpeed = 5;
    /// Left of this it hurries, and is still fading in.
    float castleFrontXPos = -6;
    PullZone enemies;

    Handle<SpriteRenderer> wormholeSpriteRenderer;
    std::vector<Handle<ParticleSystem>> particles;

    void Validate() const override;
    void OnStart() override { Tint(0); }
    void OnDisable() override { enemies.ReleaseAll(); }
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Tint(float strength);
};

} // namespace qw
