#pragma once

#include "battle/pooled_object.h"
#include "core/attack_sound.h"
#include "platform/scene/component.h"

namespace qw {

class EnemyController;

/// The base of the small pooled things that skills and perks send against enemies. Its spawner writes `damage`, and
/// perhaps `lifeTime`, in the frame of the hand-out. Unless a kind says otherwise it hurts the first enemy that it
/// touches and is gone; kinds bring their own motion.
class AttackableObject : public Component, public IPooledObject {
    QW_COMPONENT(AttackableObject, Component)

    float lifeTime = 10;
    float damage = 50;
    AttackSoundVar attackSound = AttackSoundVar::None;
    /// A spent one ignores every contact.
    bool alreadyHit = false;

    void OnObjectSpawn() override;
    /// The life timer.
    virtual Routine DisableItselfCor();
    /// Ends its use and returns it to its pool.
    virtual void DisableItself();

    void OnTriggerEnter(Collider& other) override;

protected:
    /// It has touched an enemy, and is not spent.
    virtual void OnEnemyContact(EnemyController& enemy);
    /// Plays the attack sound and deals the damage.
    void Strike(EnemyController& enemy, bool activeHitEffect = true) const;
};

} // namespace qw
