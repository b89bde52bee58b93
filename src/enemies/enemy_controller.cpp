/*
 * Takes a pooled enemy through its lives. OnCreate finds the parts once and keeps the authored
 * values, which OnObjectSpawn puts back at every hand-out before it starts InitEnemyCor. That
 * routine waits a frame, and InitEnemy then scales the stats, fills hit points and armor, puts the
 * enemy in play and starts its first action. OnDisable takes it out of play again. Effects that
 * ride along are listed in addedEffectsInGameObject, and only a listed one is given back to its
 * pool.
 */
#include "enemies/enemy_controller.h"

#include "battle/barricade.h"
#include "battle/game_manager.h"
#include "battle/object_pooler.h"
#include "battle/scene_names.h"
#include "enemies/enemy_spawner.h"
#include "platform/animation/animator.h"
#include "platform/content/describe.h"

namespace qw {
namespace {

// Until the real maximum is known, so that nothing divides by 0.
constexpr float kPlaceholderMaxHp = 1'000'000;
constexpr float kDemolitionDamage = 1'000'000;

} // namespace

QW_DESCRIBE(EnemyController)
{
    QW_FIELDS(enemyID, elementalAttribute, positionType, isBoss, enemyName, attackSound, deathEffectName, cantGetBuff);
    QW_FIELDS(basicDamage, basicAttackSpeed, basicAttackRange, basicHP, basicArmor, basicMoveSpeed,
              basicMoveSpeedOffset, defensePoint);
    QW_FIELDS(initAction, idleTime, attackWallOnly, groundColliderRatio, withdrawXSize, updownYSize);
    QW_FIELDS(burnedStateTime, bleedingStateTime, poisoningStateTime, maxPoisoningState, glueStateTime, maxGlueState,
              markStateTime);
    QW_OPTIONAL_FIELDS(armorGameObject);
    QW_STATE(currentAction, currentHp, currentArmor, finalMaxHp, finalMaxArmor, finalDamage, mutationIndex, isDead);
    QW_OPERATIONS(SetSortingLayer);
}

void EnemyController::Validate() const
{
    Expect(basicHP > 0 && basicAttackSpeed > 0, "hit points and an attack interval above 0");
    Expect(!isBoss || !enemyName.empty(), "the text key of the boss's name");
    Expect(basicArmor >= 0 && defensePoint >= 0, "armor and defense that are not negative");
    ExpectPool(Poolers::kEffects, deathEffectName + "0");
}

void EnemyController::OnCreate()
{
    gameManager = &FindComponent<GameManager>();
    softBoxCollider = &Require<Collider>();

    SceneObject& model = Object().Descendant("Model");
    bodyAnimator = &model.Require<Animator>();
    bodySpriteRenderes.Collect(model);
    mainBodyTransform = &Object().Descendant("Body");
    hpSetGameObject = Object().FindDescendant("HpSet");
    // Without an HpSet all three handles stay empty.
    if (hpSetGameObject) {
        hpfgTransform = &hpSetGameObject->Descendant("hpfg");
        armorfgTransform = &hpSetGameObject->Descendant("armorfg");
    }

    // Belongs here, where it runs once per copy. At each hand-out it would build up: 1.2, then
    // 1.44 times the authored speed.
    basicMoveSpeed *= basicMoveSpeedOffset;
    hitEffectName = elementalAttribute == ElementalAttribute::Machine ? "MenemyHit" : "EnemyHit";
    templateInitAction_ = initAction;
    templateIdleTime_ = idleTime;
    modelScale_ = model.LocalScale();
}

void EnemyController::OnObjectSpawn()
{
    SceneObject& model = bodyAnimator->Object();
    model.SetRotation(0);
    model.SetTilt(Vec2{0.0f});
    // The copy may have died in the middle of a hit flash, with its figure still squashed.
    model.SetLocalScale(modelScale_);
    mainBodyTransform->SetLocalScale(1);

    // These three are reset at once and not a frame later, since whoever hands out a minion
    // changes them right after this.
    spawnedByBoss = false;
    initAction = templateInitAction_;
    idleTime = templateIdleTime_;
    isDead = false;
    idleState = false;
    findingEnemyResult = SearchResult::Nothing;
    targetInfo = {};
    slowDebuffList.clear();
    bodySpriteRenderes.SetColor(Color::White());
    RemoveAddedAllEffects();
    StartRoutine(InitEnemyCor());
}

Routine EnemyController::InitEnemyCor()
{
    SetSortingLayer();
    finalMaxHp = kPlaceholderMaxHp;
    HideHpBar();
    SetArmorInfo();
    // Whoever asked for this enemy may still make a minion of it.
    co_await NextFrame{};
    InitEnemy();
}

void EnemyController::InitEnemy()
{
    EndAttackBuff();
    EndDefenseBuff();
    EndMoveSpeedBuff();
    const EnemySpawner& spawner = *gameManager->enemySpawner;
    // Comes before the current values below, which are taken from the final ones.
    SetEnemyAbility(spawner.currentStageLevel, spawner.currentStageType);
    InitializePerkRelatedValues();
    ResetDebuffState();

    // The share is added to 1, so it takes a negative one to weaken the enemy: -0.2 makes 800 of
    // 1000.
    currentHp = finalMaxHp * (1 + gameManager->special_decreaseWorldmapEnemyHP);
    currentArmor = finalMaxArmor * (1 + gameManager->special_decreaseWorldmapEnemyHP);
    isDead = false;
    // Precedes SwitchTo, so that the first action already finds the enemy in play.
    inPlay_ = true;
    bodySpriteRenderes.SetColor(BodyTint());
    SwitchTo(initAction);
}

void EnemyController::OnDisable()
{
    inPlay_ = false;
    StopAllRoutines();
}

void EnemyController::SetSortingLayer()
{
    bodySpriteRenderes.SortAtHeight(Position().y);
}

void EnemyController::DelayedSetSortingLayer(float delayTime)
{
    // Calls by name, so the text has to match the operation listed in the description above.
    Invoke("SetSortingLayer", delayTime);
}

void EnemyController::DOMoveItself(Vec2 destPos, float duration, Ease ease)
{
    Tween::Move(Object(), destPos, duration).With(ease);
}

// A copy that went back to its pool by itself and was handed out to this enemy again is listed in its new life only.
Handle<SceneObject> EnemyController::AttachEffect(SceneObject& effect, SceneObject& carrier)
{
    effect.SetParent(&carrier);
    std::erase(addedEffectsInGameObject, &effect);
    return addedEffectsInGameObject.emplace_back(&effect);
}

// A state whose effect was dropped, as when a burrower goes under, still ends later, and by then the pool may have
// given the same copy to a new state of this enemy or of another.
void EnemyController::DetachEffect(const Handle<SceneObject>& effect)
{
    // Giving back only what was erased keeps a second call for the same hand-out from returning
    // the copy twice.
    if (std::erase_if(addedEffectsInGameObject, [&](const auto& added) { return added.TakenWith(effect); }) > 0)
        TakeBack(effect, Object());
}

void EnemyController::RemoveAddedAllEffects()
{
    // Passes a copy of the handle, because DetachEffect erases the element that back() refers to
    // and uses the handle afterwards.
    while (!addedEffectsInGameObject.empty())
        DetachEffect(Handle(addedEffectsInGameObject.back()));
}

void EnemyController::DestroyAllBarricade()
{
    for (SceneObject* object : SceneObject::FindAllTagged(Tags::kSummon)) {
        // Other objects carry the same tag, and are passed over.
        if (auto* barricade = object->Get<Barricade>()) {
            barricade->currentArmor = 0; // Or it would swallow the whole blow.
            barricade->TakeDamage(kDemolitionDamage, true);
            barricade->ActiveExplosionEffect();
        }
    }
}

} // namespace qw
