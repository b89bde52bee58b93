#pragma once

#include "battle/object_pooler.h"
#include "platform/scene/component.h"
#include "skills/pull_zone.h"

namespace qw {

class ParticleSystem;
class SpriteRenderer;

/// A rift that opens on the spot, drags in and crushes every enemy that is not a boss, and closes again.
class Wormhole : public Component, public IPooledObject {
    QW_COMPONENT(Wormhole, Component)

    /// Opening and closing included.
    float lifeTime = 5;
    /// Of one tick.
    float damage = 0;
    float blackholeAttackIntervalTime = 0.25f;
    float nextAttackDelay = 0;
    /// How many times over it could open in a second.
    float createSpeed = 4;
    PullZone enemies;

    Handle<SpriteRenderer> wormholeSpriteRenderer;
    std::vector<Handle<ParticleSystem>> particles;

    void OnObjectSpawn() override;

    void Validate() const override;
    void OnDisable() override { enemies.ReleaseAll(); }
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Routine AppearWormhole();
    void Open(float share);
};

} // namespace qw
