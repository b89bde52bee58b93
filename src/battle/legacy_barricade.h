#pragma once

#include "battle/body_sprites.h"
#include "battle/pooled_object.h"

namespace qw {

/// A plain pooled barricade with hit points and defence only. It is no `DamagablePlayerObject`, so enemies leave it
/// alone; the lab builds `Barricade`s.
class Legacy_Barricade : public Component, public IPooledObject {
    QW_COMPONENT(Legacy_Barricade, Component)

    float currentHp = 0;
    float finalMaxHp = 10;
    float finalDP = 0;

    void InitBarricade();
    void SetAbility() { currentHp = finalMaxHp; }
    void TakeDamage(float damage);
    void Dead() { SetActive(false); }

    void OnCreate() override { body.Collect(Object().Descendant("Body")); }
    void OnObjectSpawn() override { InitBarricade(); }

private:
    BodySprites body;
};

} // namespace qw
