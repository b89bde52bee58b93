#pragma once

#include "battle/body_sprites.h"
#include "battle/pooled_object.h"
#include "core/attack_sound.h"

namespace qw {

class ArrowController;
class Collider;
class GameManager;

/// A squirrel with a bomb, which hops from behind the wall to some point of the field and waits there. An arrow sets it
/// off with that arrow's damage; if none comes, it goes off with the main archer's.
class SquirrelBomb : public Component, public IPooledObject {
    QW_COMPONENT(SquirrelBomb, Component)

    Handle<GameManager> gameManager;
    BodySprites bodySpriteRendere;
    /// Off until it has landed.
    Handle<Collider> col;
    float basicExplosionRange = 0.75f;
    // Two bonuses, which the thrower writes.
    float squirrelABombAddDamage = 0;
    float squirrelABombAddexplosionRange = 0;
    /// Seconds from the throw.
    float autoDestructTime = 5;
    Handle<SceneObject> shadow;
    AttackSoundVar attackSound = AttackSoundVar::None;

    void Explosion(const ArrowController& arrow);
    void SetSortingLayer() const { bodySpriteRendere.SortAtHeight(Position().y); }

    void OnCreate() override;
    void OnObjectSpawn() override;

private:
    Routine ThrowingSquirrelBomb();
    Routine AutoDestruct();
    SceneObject& Spinner() const { return *bodySpriteRendere.First().Object().Parent(); }
};

} // namespace qw
