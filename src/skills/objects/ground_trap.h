#pragma once

#include "battle/pooled_object.h"
#include "platform/render/sprite_renderer.h"
#include "skills/enemy_zone.h"

namespace qw {

/// Something pooled that sticks out of the ground and hurts the enemies on it tick by tick: a spike or a drill.
class GroundTrap : public Component, public IPooledObject {
    QW_COMPONENT(GroundTrap, Component)

    /// Of one tick.
    float damage = 0;
    float attackIntervalTime = 0;
    float nextAttackDelay = 0;
    EnemyZone enemies;
    /// Hides the buried part.
    Handle<SpriteMask> mask;
    Handle<SpriteRenderer> groundSpriteRenderer;

    void ChangeMaskLayer(int order);
    void DisableItself() { SetActive(false); }

    void Validate() const override;
    void OnObjectSpawn() override { nextAttackDelay = 0; }
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    virtual SpriteRenderer& MainSprite() const = 0;
    virtual void Catch(EnemyController& enemy) { enemies.Add(enemy); }
    virtual void Release(EnemyController& enemy) { enemies.Remove(enemy); }
    virtual void Hurt(EnemyController& enemy);
};

} // namespace qw
