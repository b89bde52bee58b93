#pragma once

#include "battle/pooled_object.h"
#include "core/records.h"
#include "platform/scene/component.h"

namespace qw {

class GameManager;
class SpriteRenderer;

/// One of the player's arrows in flight. Whoever shoots it writes its numbers in the frame of the hand-out; from then
/// on it flies straight along its own x axis until it has hit or its time is up. The enemy that it hits reads its
/// numbers and perk marks. The skills' arrows derive from it.
class ArrowController : public Component, public IPooledObject {
    QW_COMPONENT(ArrowController, Component)

    /// A perk's mark on the arrow, for the enemy to act on.
    struct AppliedPerkID {
        bool applied = false;
        float amount = 0;
    };
    struct AppliedPerkType {
        std::array<AppliedPerkID, kPerksPerType> appliedPerkID;
    };

    Handle<GameManager> gameManager;
    /// The owned arrow that was fired, and the position of the archer who fired it. Either may be `kNone`.
    int dataIndex = kNone;
    int playerArrowInfoIndex = kNone;

    float lifeTime = 7;
    float initMoveSpeed = 3;
    float currentMoveSpeed = 3;

    float damage = 50;
    float criticalRate = 0;
    /// A critical hit deals this much more, as a fraction.
    float criticalDamage = 1;
    /// Shots a second. The archer reads it back after the perks, to time the next shot.
    float attackRate = 0;
    ElementalAttribute elementalAttribute = ElementalAttribute::Creature;

    std::array<AppliedPerkType, kPerkTypeCount> appliedPerk;
    bool burstOn = false;
    /// Enemies that it may still pierce.
    float perkPenetrate = 0;
    int perkRicochet = 0;
    float perkExplosionDamage = 0;
    float perkBigExplosionDamage = 0;
    /// Pooled effects that ride on the arrow, and go back when it does.
    std::vector<Handle<SceneObject>> addedEffectsInObject;

    Handle<SpriteRenderer> bodySpriteRenderer;
    Handle<Collider> col;
    /// A spent arrow ignores every contact.
    bool alreadyHit = false;

    void InitBaiscData();
    void InitializePerkInfo();
    /// Does a perk's part of the shot, or else leaves its mark for the enemy. This is in arrow_perks.cpp.
    void ApplyPerk(int perkType, int perkID, int perkLevel, int positionIndex);
    /// Ends the arrow's flight and returns it to its pool.
    virtual void DisableItself();
    void RemoveAddedAllEffects();
    /// The middle of its picture's right edge.
    Vec2 Tip() const;

    void OnCreate() override;
    void OnObjectSpawn() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    virtual Routine MoveArrow();

private:
    Routine DisableItselfCor();
    void HitEnemy(Collider& enemy);
    void Ricochet(const Collider& justHit);

    // arrow_perks.cpp
    /// Another arrow from the same bow, `turn` degrees off this one's line.
    ArrowController* ShootExtraArrow(int positionIndex, float turn, float extraDamage) const;
    Routine SpawnShadowArrow(int positionIndex);
    void Carry(SceneObject& effect);
};

} // namespace qw
