#pragma once

#include "battle/body_sprites.h"
#include "skills/attackable_object.h"

namespace qw {

class ObjectPooler;

/// A toadstool that bursts under the first enemy to tread on it, and poisons it.
class SporeMine : public AttackableObject {
    QW_COMPONENT(SporeMine, AttackableObject)

    Handle<ObjectPooler> effectObjectPooler;
    BodySprites body;

    void SetSortingLayer() { body.SortAtHeight(Position().y); }

    void OnCreate() override;
    void OnObjectSpawn() override;

protected:
    void OnEnemyContact(EnemyController& enemy) override;
};

} // namespace qw
