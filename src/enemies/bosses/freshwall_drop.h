#pragma once

#include "battle/pooled_object.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace qw {

class Animator;
class GameManager;
class SpriteRenderer;

/// A seed pod of the Hungry Hedge. It falls into the middle of the field, hatches a minion there and withers.
class FreshwallDrop : public Component, public IPooledObject {
    QW_COMPONENT(FreshwallDrop, Component)

    Vec2 destPos{0.0f};
    Handle<Animator> dropAnimator;
    Handle<SpriteRenderer> spriteRenderer;
    /// In flight, and burst open.
    Sprite dropSprite, dropEffectSprite;
    /// Written by the boss.
    std::string spawnEnemyName;
    Handle<GameManager> gameManager;

    void OnCreate() override;
    void OnObjectSpawn() override;

private:
    void ArriveDestPos();
    void DisableItself() { SetActive(false); }
};

} // namespace qw
