#pragma once

#include "core/records.h"
#include "platform/scene/scene_object.h"

namespace qw {

class Animator;
class SpriteRenderer;

/// What the runestones socketed in an arrow add besides damage, rate and critical hits. All but `castleAddHP` are
/// fractions.
struct RuneBonuses {
    float creatureAddDamage = 0;
    float machineAddDamage = 0;
    float magicAddDamage = 0;
    float summonAddDamage = 0;
    float summonAddHP = 0;
    float castleAddHP = 0;
    float castleAddHPPercent = 0;
    float stimpackGainAmountBonus = 0;
    float stimpackAttackRateBonus = 0;
    float arrowExpBonusAmount = 0;
    float skillAddDamage = 0;
    float skillDecreaseCooltimeRatio = 0;
};

/// One of the five places on the wall: the parts of the archer who stands there, the arrow equipped there, and the
/// stats that follow from it. The stats of an empty place are stale, so check `equipped` first.
struct PlayerArrowInfo : RuneBonuses {
    QW_RECORD(PlayerArrowInfo)

    Handle<SceneObject> shootPos;
    Handle<SceneObject> unitObject;
    /// The bow arm, whose rotation is the archer's aim.
    Handle<SceneObject> holdHand;
    Handle<Animator> holdHandAnimator;
    Handle<Animator> shootHandAnimator;
    Handle<SpriteRenderer> hatSprite;
    Handle<SpriteRenderer> bowSprite;
    Handle<SpriteRenderer> arrowSprite;
    Handle<SceneObject> stimpack;
    Handle<SceneObject> stimpackGuage;
    Handle<SceneObject> stimpackGuageForward;

    /// Into the record's `currentArrowInfo`.
    int dataIndex = kNone;
    bool equipped = false;
    /// The record's slot at `dataIndex`, which holds this arrow until the collection is next sorted.
    CurrentArrowInfo* currentEquippedArrowInfo = nullptr;
    /// The tag of the arrow's pool.
    std::string arrowName;

    // Before the factors that each shot adds.
    float attackDamage = 0;
    float attackRate = 0;
    float criticalRate = 0;
    float criticalDamage = 0;

    Perk arrowPerk = Perk::None();
    Perk superPerk = Perk::None();
    /// Only those that did not merge into one of the above.
    Perk runePerk = Perk::None();

    float finalStimpackAttackRate = 0;
    float finalStimpackDurationTime = 0;

    // These begin at 0 in every battle.
    int shootArrowCount = 0;
    float perkAccumulateAddDamageWhenKillEnemy = 0;
    float currentStimpackAmount = 0;
    /// Above 0 while a stimpack runs.
    float currentStimpackAttackRate = 0;
};

} // namespace qw
