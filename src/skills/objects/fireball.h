#pragma once

#include "skills/attackable_object.h"

namespace qw {

class ObjectPooler;

/// Flies straight, and explodes on the first enemy that it meets. One that meets none just goes out.
class Fireball : public AttackableObject {
    QW_COMPONENT(Fireball, AttackableObject)

    float moveSpeed = 0;
    float explosionRange = 1.5f;
    Handle<ObjectPooler> effectObjectPooler;

    void Explosion();

    void OnCreate() override;
    void Update() override;

protected:
    void OnEnemyContact(EnemyController&) override { Explosion(); }
};

} // namespace qw
