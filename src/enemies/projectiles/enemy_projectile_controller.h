#pragma once

#include "battle/pooled_object.h"
#include "core/attack_sound.h"
#include "platform/scene/component.h"

namespace qw {

class GameManager;

/// The base of everything that enemies shoot. The shooter writes its numbers in the frame of the hand-out, and it reads
/// them a frame later. It hurts the wall and the player's objects, never enemies.
class EnemyProjectileController : public Component, public IPooledObject {
    QW_COMPONENT(EnemyProjectileController, Component)

    /// Of the one hit or, for a flame or a beam, of a second.
    float projectileDamage = 0;
    Handle<GameManager> gameManager;
    /// The effect that it leaves when it is spent, if any.
    std::string explosionName;
    AttackSoundVar attackSound = AttackSoundVar::None;

    void Validate() const override;
    void OnCreate() override;
    void OnObjectSpawn() override {}

protected:
    /// Ends its life in play, with its explosion. One that is only cleared away shows none.
    void Spend();
    /// Spends it when `timeLeft`, a field, has been counted down.
    Routine Expire(float& timeLeft, float step);
    /// A contact of something that hits only once.
    void Strike(const Collider& other);
};

} // namespace qw
