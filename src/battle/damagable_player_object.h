#pragma once

#include "battle/body_sprites.h"
#include "battle/pooled_object.h"
#include "core/records.h"
#include "platform/animation/tween.h"

namespace qw {

class GameManager;

/// Something of the player's on the field that enemies attack and can destroy: a barricade, the shield, an ice wall, a
/// summon. Armor takes hits before the hit points do. Its spawner writes the basic stats in the frame of the hand-out,
/// and the final ones follow a frame later; until then it cannot be hurt.
///
/// Its template has the tag "Summon", the layer "PlayerObject" and a child "Body". It may have a child "armor", and an
/// "HpSet" with the bars "hpfg" and "armorfg".
class DamagablePlayerObject : public Component, public IPooledObject {
    QW_COMPONENT(DamagablePlayerObject, Component)

    /// Flashes red when it is hit.
    bool colorChange = true;
    float basicHP = 0;
    float basicArmor = 0;
    /// The share of an ordinary hit that it shrugs off.
    float basicDP = 0;
    PositionType positionType;
    /// Enemies treat it as they do the castle wall.
    bool wall = false;

    float currentHp = 0;
    float currentArmor = 0;
    float finalMaxHp = 1;
    float finalMaxArmor = 0;
    float finalDP = 0;

    Handle<SceneObject> armorObject;
    Handle<SceneObject> hpSetObject;
    Handle<SceneObject> hpfgTransform;
    Handle<SceneObject> armorfgTransform;
    float hpShowTimer = 0;
    BodySprites bodySpriteRenderes;
    Handle<GameManager> gameManager;

    /// An enemy's blow.
    void TakeDamage(float damage);
    /// Wear that comes with no flash and no sound, and against which defence is no help.
    void TakeDamage(float damage, bool autoDamage);
    void SetSortingLayer();
    void ResetHpBar();

    void OnCreate() override;
    void OnObjectSpawn() override;

protected:
    /// Derives the final stats from the basic ones.
    virtual void SetAbility();
    virtual void HitSound() {}
    /// Runs once, when the hit points are used up.
    virtual void Dead();

    void InitDamagableObject();

private:
    void SetArmorInfo();
    bool CanBeHurt() const { return vulnerable && IsActive(); }
    void Absorb(float damage);
    void ChangeDamageColor();
    void ShowingHpStatus();
    Routine ShowHpStatus();
    void ChooseBar(bool armored);

    /// From `SetAbility` until the fatal hit.
    bool vulnerable = false;
    Tween colorTween;
};

} // namespace qw
