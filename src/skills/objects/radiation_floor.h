#pragma once

#include "battle/body_sprites.h"
#include "skills/attackable_object.h"
#include "skills/enemy_zone.h"

namespace qw {

/// A patch of poisoned or burning ground that hurts the enemies who walk on it. The nuke and some perks leave them.
class RadiationFloor : public AttackableObject {
    QW_COMPONENT(RadiationFloor, AttackableObject)

    /// It poisons; otherwise it burns.
    bool radiation = true;
    float damageIntervalTime = 0.5f;
    float nextAttackDelay = 0;
    EnemyZone enemies;
    BodySprites body;

    /// Shrinks away, hurting to the last.
    void DisableItself() override;
    void DisableObject() { SetActive(false); }
    void SetSortingLayer() { body.SortAtHeight(Position().y); }

    void Validate() const override;
    void OnCreate() override;
    void OnObjectSpawn() override;
    void OnDisable() override { enemies.Clear(); }
    void Update() override;
    void OnTriggerExit(Collider& other) override;

protected:
    void OnEnemyContact(EnemyController& enemy) override;

private:
    /// Some spawners write a life time of their own, and the others must not inherit it.
    float templateLifeTime = 0;
};

} // namespace qw
