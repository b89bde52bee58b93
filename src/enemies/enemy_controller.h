#pragma once

#include "battle/body_sprites.h"
#include "battle/pooled_object.h"
#include "core/attack_sound.h"
#include "core/enumerations.h"
#include "core/records.h"
#include "platform/animation/tween.h"
#include "platform/physics/physics.h"

namespace qw {

class Animator;
class ArrowController;
class GameManager;
struct RuneBonuses;

QW_ENUM(EnemyAction, Idle, Move, Attack, Withdraw, Stun, UpdownMove, Skill1, Skill2, Skill3, Dead);
/// What an enemy has within reach. Player objects that count as walls are `Wall` too.
QW_ENUM(SearchResult, Nothing, Wall, PlayerObject);
QW_ENUM(BuffType, Attack, Defense, MoveSpeed);

namespace Mutation {
enum : int { Fierce, Tough, Swift, Count };
} // namespace Mutation

/// What the perks of one arrow leave on the enemy it hits. It lasts for that hit, and for the death that it may cause.
struct PerkMarks {
    float perkAddDamage = 0;
    bool headshot = false;

    bool perkBoltSpawn = false;
    float perkBoltDamage = 0;
    int perkStimpackTargetIndex = kNone;
    float perkStimpack = 0;
    bool perkSpawnBroodling = false;
    float perkSpawnBroodlingDamage = 0;
    float perkSpawnBroodlingHP = 0;
    bool perkFireboltSpawn = false;
    float perkFireboltDamage = 0;
    bool perkWormhole = false;
    float perkWormholeDamage = 0;
    float perkWormholeLifetimeRatio = 0;
    int perkAccumulateAddDamageWhenKillEnemyIndex = kNone;
    float perkAccumulateAddDamageWhenKillEnemyAmount = 0;
};

/// The base of every enemy, bosses included. A copy comes from the enemy pool, scales its stats to the stage one frame
/// later, and then runs one action at a time until it dies or the battle ends. Kinds replace single actions and the
/// operations that their clips call. docs/enemies.md shows how one is made; each section below names its source file.
class EnemyController : public Component, public IPooledObject, public PerkMarks {
    QW_COMPONENT(EnemyController, Component)

    // What it is, and its life from hand-out to release: enemy_controller.cpp

    int enemyID = 0;
    ElementalAttribute elementalAttribute = ElementalAttribute::Creature;
    PositionType positionType;
    bool isBoss = false;
    /// The text key of a boss's name.
    std::string enemyName;
    /// Whoever hands out a minion sets it in that frame, as they may `initAction` and `idleTime`.
    bool spawnedByBoss = false;
    bool isDead = false;
    AttackSoundVar attackSound = AttackSoundVar::None;

    Handle<GameManager> gameManager;
    Handle<Animator> bodyAnimator;
    Handle<SceneObject> mainBodyTransform;
    Handle<Collider> softBoxCollider;
    BodySprites bodySpriteRenderes;
    /// White, or the tint of its mutation.
    Color initColor;
    /// Pooled effects and projectiles that ride on it.
    std::vector<Handle<SceneObject>> addedEffectsInGameObject;

    /// Set up, alive and on the field. Otherwise hits and states pass it by.
    bool IsInPlay() const { return inPlay_ && !isDead; }
    /// On the field with its collider on. One that has gone under or out of sight is nobody's target.
    bool IsTargetable() const { return IsActive() && softBoxCollider->IsEnabled(); }
    /// The middle of its collider, where hits and effects are shown.
    Vec2 Center() const { return softBoxCollider->Bounds().Center(); }

    void InitEnemy();
    /// Whoever changes an enemy's height calls this.
    void SetSortingLayer();
    void DelayedSetSortingLayer(float delayTime);
    void DOMoveItself(Vec2 destPos, float duration, Ease ease = Ease::OutQuad);
    /// Makes a pooled object ride on the enemy, or on one of its parts, until it is detached or the enemy is gone.
    /// Returns the handle by which to detach it.
    Handle<SceneObject> AttachEffect(SceneObject& effect, SceneObject& carrier);
    /// Does nothing if the effect has been detached since it was attached, even if its copy rides here again now.
    void DetachEffect(const Handle<SceneObject>& effect);
    void RemoveAddedAllEffects();
    /// Blows up every barricade on the field, as some bosses do when they enter.
    static void DestroyAllBarricade();

    void Validate() const override;
    void OnCreate() override;
    void OnObjectSpawn() override;
    void OnDisable() override;

    // Stats: scaling.cpp

    float basicDamage = 0;
    /// Like the other attack speeds, the seconds between two attacks.
    float basicAttackSpeed = 1;
    float basicAttackRange = 0;
    float basicHP = 0;
    float basicArmor = 0;
    float basicMoveSpeed = 0;
    float basicMoveSpeedOffset = 1.2f;
    /// Damage is divided by one more than this.
    float defensePoint = 0;

    bool mutation = false;
    int mutationIndex = kNone;
    float finalMaxHp = 0, finalMaxArmor = 0, finalDamage = 0;
    float finalAttackRange = 0, finalAttackSpeed = 0, finalMoveSpeed = 0;
    float currentHp = 0, currentArmor = 0, currentAttackSpeed = 0, currentMoveSpeed = 0;

    void SetEnemyAbility(int stageLevel, StageType stageType);
    void SetMutation(int stageLevel, StageType stageType);
    static float EnemyAbilityIncreaseBy10Stage(int stageLevel);
    static float EnemyAbilityIncreaseBy30Stage(int stageLevel);
    static float EnemyAbilityHPIncreaseBy90Stage(int stageLevel);
    static float EnemyAbilityHPIncreaseBy270Stage(int stageLevel);

    // These three include the buffs.
    virtual float CalculateFinalCurrentMoveSpeed() const { return currentMoveSpeed * (1 + moveSpeedBuffPercent); }
    float AttackDamage() const { return finalDamage * (1 + attackBuffAddDamagePercent); }
    float AttackInterval() const { return currentAttackSpeed / (1 + attackBuffAddAttackSpeedPercent); }

    // Actions and the search for a target: actions.cpp

    EnemyAction initAction = EnemyAction::Move;
    EnemyAction currentAction = EnemyAction::Idle;
    float idleTime = 1;
    /// The search pauses while this is set.
    bool idleState = false;
    /// Walks past player objects that are not walls.
    bool attackWallOnly = false;
    /// The share of its collider that counts as its feet.
    float groundColliderRatio = 0.2f;
    float withdrawXSize = 3;
    float updownYSize = 2.5f;
    SearchResult findingEnemyResult = SearchResult::Nothing;
    Hit targetInfo;

    /// Ends the running action and starts another. An action that calls this must return straight after.
    void SwitchTo(EnemyAction action);
    /// Starts the routine of `currentAction` afresh.
    virtual void ResetAction();
    void StopAllActionCoroutine();
    virtual SearchResult FindPlayerObject();
    void OnTriggerEnter(Collider& other) override;

    // What its clips call, through `EnemyAnimationControl`, at the moment of the blow.
    virtual void Attack() {}
    virtual void SpecificShootPosAttack(int /*shootPosIndex*/) {}
    virtual void FlameAttack(float /*lifeTime*/) {}
    virtual void ParabolaAttack() {}
    virtual void LaserAttack(float /*durationTime*/) {}
    virtual void SkillAction(int /*skillIndex*/) {}

    // Taking damage and dying: damage.cpp

    /// Shown while it has armor left.
    Handle<SceneObject> armorGameObject;
    std::string hitEffectName;
    std::string armorBreakEffectName = "ArmorBreak";
    /// The stem of three pool tags, which end in 0, 1 and 2.
    std::string deathEffectName = "deBio";
    /// Every hit of an accumulating arrow makes the next one stronger, for the rest of this life.
    int perkAccumulateCount = 0;
    float perkAccumulateDamageAmount = 0;

    // Both tell whether it is dead after the hit.
    virtual bool TakeDamage(float damage, bool activeHitEffect);
    virtual bool TakeDamage(float damage, ArrowController& arrow, bool activeHitEffect);
    float CalculateElementalAttributeDamage(float orginalDamage) const;
    float CalculateElementalAttributeDamage(float orginalDamage, const ArrowController& arrow) const;
    virtual void DecideTakeDamageToArmor(float damage);
    void ShowDamageText(float damage, bool critical, bool isHeadshot, bool damageByArrow);
    void ChangeDamageColor();
    virtual void Dead();
    void InitializePerkRelatedValues();
    void ResetPerkRelatedValues() { static_cast<PerkMarks&>(*this) = {}; }

    // What an arrow's perks do to it: perks.cpp

    void ApplyPerk(int perkType, int perkID, float perkAmount, float damage, const ArrowController& arrow);

    // The small bar over its head: hit_point_bar.cpp

    Handle<SceneObject> hpSetGameObject, hpfgTransform, armorfgTransform;
    float hpShowTimer = 0;

    virtual void SetArmorInfo();
    virtual void ShowingHpStatus();
    virtual void ResetHpBar();

    // What the player's weapons leave on it: states.cpp

    bool burnedState = false;
    float burnedStateTime = 3, burnedStateCurrentTimer = 0, burnedDamage = 0;
    bool bleedingState = false;
    float bleedingStateTime = 10, bleedingStateCurrentTimer = 0, bleedingDamage = 0;
    // Poison and glue stack: their states count the stacks that are running.
    int poisoningState = 0, maxPoisoningState = 5;
    float poisoningStateTime = 3;
    int glueState = 0, maxGlueState = 99;
    float glueStateTime = 10;
    bool stunningState = false;
    float stunningStateCurrentTimer = 0;
    bool frostTimerOn = false;
    float frostTimer = 0, accumulateFrostSlowAmount = 0;
    bool weakTimerOn = false;
    float weakTimer = 0, accumulateWeakSlowAmount = 0;
    bool markState = false;
    float markStateTime = 5, markStateCurrentTimer = 0, markAddDamagePercent = 0;
    /// The speed that each electric field took, oldest first.
    std::vector<float> slowDebuffList;
    bool castleFireboltSpawn = false;
    float castleFireboltDamage = 0;

    /// Whether states, buffs and pushes take hold of it now.
    virtual bool CanBeAffected() const { return IsInPlay(); }
    /// Whether it stays wherever a push or a pull leaves it, instead of making its own way back into the field, as a
    /// walker does, or a burrower that comes up elsewhere.
    virtual bool StaysWherePut() const { return false; }
    /// Sets one that stays where it is put back at `GameManager::maxX` if it is right of it, where the archers cannot
    /// reach it. Every other is left where the rules put it: it comes back by itself.
    void KeepWithinReach();

    // Each of these four deals its own share of `damage` every second.
    void ActivateBurnedState(float damage);
    void ActivateBleedingState(float damage);
    void ActivatePoisoningState(float damage);
    void ActivateGlueState(float damage, const ArrowController& arrow);
    void ActivateStunningState(float stunningStateTime);
    void ActivateKnockback(float knockbackPower, bool bossKnockback);
    void SlowDebuff(float slowRate);
    void RecoverSlowDebuff();
    void ActivateAccumulableFrostState(float slowTime, float slowRate);
    void ActivateAccumulableWeakState(float slowTime, float slowRate);
    void ActivateMarkState(float addDamagePercent);
    void SetCastleFirebolt(float damage);
    void UnsetCastleFirebolt();
    void ResetDebuffState();

    // What enemies give each other: buffs.cpp

    bool cantGetBuff = false;
    bool attackBuffState = false;
    float attackBuffStateCurrentTimer = 0, attackBuffAddDamagePercent = 0, attackBuffAddAttackSpeedPercent = 0;
    bool defenseBuffState = false;
    float defenseBuffStateCurrentTimer = 0, defenseBuffPercent = 0;
    bool moveSpeedBuffState = false;
    float moveSpeedBuffStateCurrentTimer = 0, moveSpeedBuffPercent = 0;

    void ActivateAttackBuffState(float addBuffPercent, float addBuffTime);
    void ActivateDefenseBuffState(float addBuffPercent, float addBuffTime);
    void ActivateMoveSpeedBuffState(float addBuffPercent, float addBuffTime);
    /// Buffs every enemy on the field.
    static void ActivateBuffSkill(BuffType buffType, float buffAddPercent, float buffDurationTime);

protected:
    virtual Routine InitEnemyCor();

    /// Kinds that look for targets start this at their hand-out.
    virtual Routine SearchingEnemy();
    virtual Routine Idle();
    virtual Routine Moving();
    virtual Routine Attacking();
    virtual Routine Withdrawing();
    virtual Routine UpdownMoving();
    virtual Routine Skill1();
    virtual Routine Skill2();
    virtual Routine Skill3();
    virtual Routine Stunning();
    /// It has walked into a player object that counts as a wall.
    virtual void OnWallContact() {}

    // The pieces from which kinds build their actions.

    /// Whether the last search found something that this kind attacks.
    bool HasTarget() const;
    /// Sweeps its feet to the left, and keeps what they meet in `targetInfo`.
    SearchResult LookAhead(float distance);
    /// Keeps what a search has hit in `targetInfo`, and tells what it is.
    SearchResult Notice(const Hit& hit);
    /// Starts a clip, whose events do the work, and idles after `seconds`.
    Routine PlayAndIdle(std::string_view trigger, float seconds);
    /// The walk of one physics step.
    void StepForward();
    /// Walks in its walking clip until it has a target.
    Routine WalkUpToTarget();
    /// Walks to a point, keeping its drawing order right.
    Routine WalkTo(Vec2 destination);
    /// Stands in its idle clip.
    Routine Rest(float seconds);
    /// Hurts whatever the last search found, if it is still there.
    void StrikeTarget(float damage);
    void PlayAttackSound() const;

private:
    // actions.cpp
    Routine RoutineOf(EnemyAction action);

    // damage.cpp
    float ElementBonus(const RuneBonuses& runes) const;
    float AfterDefense(float damage) const;
    void ShowHitEffect(std::string_view tag) const;
    void Suffer(float damage);
    /// The body's colour at rest: its mutation's tint, laid on lightly enough that the figure stays readable.
    Color BodyTint() const;
    Color RestingColor() const;

    // perks.cpp
    void ApplyPerks(float damage, const ArrowController& arrow);
    /// Those that the killing hit has marked, and the castle's firebolts.
    void ReleaseDeathEffects();
    void HatchBroodling() const;

    // hit_point_bar.cpp
    void HideHpBar();
    void ShowBar(bool armor) const;
    Routine ShowHpStatus();

    // states.cpp. The references are to fields, which outlive the routines.
    Handle<SceneObject> WearEffect(std::string_view tag, Vec2 position);
    Routine ShowWhileRunning(std::string_view tag, Vec2 position, float& timer, float step);
    Routine HurtEverySecond(Handle<SceneObject> effect, float& timer, const float& damage);
    Routine BurnedStateCor();
    Routine BleedingStateCor();
    Routine PoisoningStateCor(float damage);
    Routine GlueStateCor(float damage, int arrowDataIndex);
    Routine StunningStateCor();
    Routine Knockbacking(float knockbackAmount);
    Routine FrostTimer();
    Routine WeakTimer();
    Routine MarkStateCor();

    // buffs.cpp
    Routine AttackBuffStateCor();
    Routine DefenseBuffStateCor();
    Routine MoveSpeedBuffStateCor();
    void EndAttackBuff();
    void EndDefenseBuff();
    void EndMoveSpeedBuff();

    bool inPlay_ = false;
    RoutineHandle actionCor_;
    int actionsStarted_ = 0;
    Tween colorTween;
    // As authored.
    EnemyAction templateInitAction_ = EnemyAction::Move;
    float templateIdleTime_ = 1;
    Vec2 modelScale_{1.0f};
};

} // namespace qw
