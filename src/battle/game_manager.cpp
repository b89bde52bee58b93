/*
 * Moves the game between lobby and battle. OnCreate finds the managers and pools, OnStart works
 * out the stats and leaves the scene in its lobby state, and StartBattle calls SetBattleState
 * before it starts the archers, the enemies and the mana. UnsetBattleState is the way back: it
 * lowers the flags, stops the routines and puts the archers at rest. The static battleState tells
 * other code whether a battle is on.
 */
#include "battle/game_manager.h"

#include "battle/arrow_controller.h"
#include "battle/object_pooler.h"
#include "battle/scene_names.h"
#include "core/data_manager.h"
#include "core/save_manager.h"
#include "core/time_manager.h"
#include "enemies/enemy_spawner.h"
#include "facilities/closet_manager.h"
#include "facilities/lab_manager.h"
#include "facilities/portal_manager.h"
#include "lobby/main_manager.h"
#include "lobby/tutorial_manager.h"
#include "platform/animation/animator.h"
#include "platform/content/describe.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "skills/skill_button_controller.h"
#include "skills/skill_manager.h"

namespace qw {
namespace {

/// The player first gets a moment to try the bow.
constexpr float kSkillLessonDelay = 7.5f;

} // namespace

QW_DESCRIBE(GameManager)
{
    QW_FIELDS(background_basic, background_helltower, background_sprite_basic, minimapTrailGB, worldbossHPSet);
    QW_STATE(battleState, currentStageLevel, castleWallFrontVector);
    QW_OPERATIONS(SetPlayerInfo, StartBattle, Tutorial1Start, SetBattleState, UnsetBattleState);

    QW_FIELDS(Archers, playerArrowInfo);
    QW_OPERATIONS(GetNewArcher, SetArcherActivation, GetArcherCheck, ResetArcherArrowSprite, SetPlayerArrowInfo);

    QW_FIELDS(supportArcherAttackRateDelayOffset, playerAimIndicator, autoShootButton, autoShootButtonText,
              doubleSpeedButton, doubleSpeedButtonText);
    QW_STATE(shootable, mainArrowControllerSample, currentStandardMainArrowDamage);
    QW_OPERATIONS(ShootingMainArrow, ShootingSupportArrow, MoveArrowShootIndicator, SetRightTopButtons,
                  ResetAutoShootInfo, ResetGameSpeedInfo, ClickAutoShootButton, ClickGameSpeedButton);

    QW_FIELDS(basicManaIncreaseSpeed, manaObjects, manaForeImages, manaObjectsForLobby, manaForeImagesForLobby,
              skillButtonControllers, skillNormalLevelBtnSprite, skillMaxLevelBtnSprite);
    QW_STATE(manaIncrease, finalMaxManaCount, finalInitManaCount, currentManaIncreaseSpeed, currentManaCount);
    QW_OPERATIONS(InitManaUIStatus, ResetManaUIStatus, ResetSkillManaDeficientBlockUI, InitSkillButtonInfo);

    QW_FIELDS(basicCastleHP, castleHPForeground, castleHPText, castleHPTextForLobby, castleHPEmergencyAnimator,
              castleEffectX, castleEffectRotation, glare);
    QW_STATE(finalMaxCastleHP, currentCastleHP, finalCastleDP);
    QW_OPERATIONS(SetPlayerCastleInfo, CalculateFinalMaxCastleHP, CalculateFinalCastleDP, ResetHPGuage,
                  SetPlayerCastleInfoUIForLobby, TakeDamage, ActivateGlare);

    QW_FIELDS(maxStimpackAmount, stimpackHitGainAmount, stimpackKillGainAmount, basicStimpackAttackRate,
              basicStimpackDurationTime);
    QW_OPERATIONS(CalculateFinalStimpackAbility);
    // GetStimpack has two overloads, so its name alone would be ambiguous; the signature picks the
    // one for a hit or a kill.
    QW_OVERLOAD(GetStimpack, void(int, bool));

    QW_FIELDS(buffPotionTime, buffPotionGB, buffPotionTimerText, buffPotionGBForLobby, buffPotionTimerTextForLobby,
              expChipTime, buffXPChipGB, buffXPChipTimerText, buffXPChipGBForLobby, buffXPChipTimerTextForLobby);
    QW_OPERATIONS(GetBuffPotion, ReducePotionTime, ResetPotionUI, GetBuffExpchip, ReduceExpchipTime, ResetExpchipUI);

    // These static helpers sit in the source files of their sections and add to the same type
    // description.
    DescribeLabBonuses(type);
    DescribeFieldWeapons(type);
    DescribeBattleEnd(type);
    DescribeResultPanel(type);
    DescribeArrowExperience(type);
    QW_OPERATIONS(CalculateBattleRelatedLabAbility, CalculateGeneralLabAbility, ActivateLabAbility);

    QW_FIELDS(playerSideGB, deathCastleGB);
}

void GameManager::Validate() const
{
    // The class itself starts the rate and the duration at 0, so content that leaves them unset
    // fails this check.
    Expect(maxStimpackAmount > 0 && basicStimpackAttackRate > 0 && basicStimpackDurationTime > 0,
           "a stimpack charge, rate and duration above 0");
    Expect(manaObjects.size() == manaForeImages.size() && manaObjectsForLobby.size() == manaForeImagesForLobby.size(),
           "a fill image for each mana pip");
}

void GameManager::OnCreate()
{
    enemySpawner = &FindComponent<EnemySpawner>();
    mainManager = &FindComponent<MainManager>();
    skillManager = &FindComponent<SkillManager>();
    portalManager = &FindComponent<PortalManager>();
    labManager = &FindComponent<LabManager>();
    closetManager = &FindComponent<ClosetManager>();
    arrowObjectPooler = &FindComponent<ObjectPooler>(Poolers::kArrows);
    effectObjectPooler = &FindComponent<ObjectPooler>(Poolers::kEffects);
    enemyBulletObjectPooler = &FindComponent<ObjectPooler>(Poolers::kEnemyBullets);
    addEffectObjectPooler = &FindComponent<ObjectPooler>(Poolers::kAddEffects);
    // Both parents are static handles, so each new scene's GameManager points them at its own
    // objects.
    pooledObjectsParent = &RequireObject(kPooledObjectsParent);
    instantiatedObjectsParent = &RequireObject(kInstantiatedObjectsParent);
    worldCanvas = &FindComponent<Canvas>("WorldCanvas");

    const SceneObject* wall = SceneObject::FindTagged(Tags::kCastleWall);
    Expect(wall != nullptr, "an object tagged \"CastleWall\"");
    castleWallFrontVector = wall->Require<Collider>().Bounds().Center();
}

void GameManager::OnStart()
{
    GetArcherCheck();
    SetPlayerInfo();
    ResetPotionUI();
    ResetExpchipUI();
    UnsetBattleState();
}

// The flag belongs to the class, and would otherwise outlive a scene that ends in mid-battle.
void GameManager::OnDestroy()
{
    battleState = false;
}

void GameManager::SetPlayerInfo()
{
    SetPlayerArrowInfo();
    SetPlayerCastleInfo();
}

void GameManager::StartBattle(StageType stageType, int stageIndex, int stageLevel)
{
    currentStageLevel = stageLevel;
    SetBattleState();
    ShootArrow();
    // The result panel stops game time, so a battle begun after one would otherwise stand still.
    TimeManager::Instance().ResetTimeScale();
    enemySpawner->SpawnEnemyStart(stageType, stageIndex, stageLevel);
    StartRoutine(IncreaseMana());
    // With FirstBattle done and Skills not, the lesson is called after 7.5 seconds; with both
    // done, or neither, nothing is scheduled.
    if (const auto& done = DataManager::Instance().tutorialComplete; done[Lesson::FirstBattle] && !done[Lesson::Skills])
        Invoke("Tutorial1Start", kSkillLessonDelay);
}

void GameManager::Tutorial1Start()
{
    // The switch is read when the delay is over, so turning the tutorial off in the meantime still
    // prevents the lesson.
    if (SaveManager::Instance().tutorialActivate)
        mainManager->tutorialManager->StartTutorial(Lesson::Skills, true);
}

void GameManager::SetBattleState()
{
    // Cleared ahead of ActivateLabAbility, which may build the opening barricades; clearing it
    // later would lose whatever they had added to the count.
    currentBarricadeCreateCount = 0;
    SetPlayerInfo();
    // Follows SetPlayerInfo, so that whatever it starts finds the stats already worked out for
    // this battle.
    ActivateLabAbility();

    battleState = true;
    special_recoveryCastleHPInstantlyActivated = false;
    special_spawnedFistMonster = false;
    shootable = true;
    manaIncrease = true;

    InitSkillButtonInfo();
    // Follows ActivateLabAbility, which settles whether auto aim and double speed are available in
    // this battle.
    SetRightTopButtons();
    StimpackGuageObjectActive(true);
    minimapTrailGB->SetActive(true);
    worldbossHPSet->SetActive(false);
}

void GameManager::UnsetBattleState()
{
    // A pause in the battle's last frame would stop time under the game-over overlay, where no touch can end it.
    if (mainManager->optionPopup->IsActiveSelf())
        mainManager->ClickExitOptionButton();

    battleState = false;
    // ActivateLabAbility only ever raises these flags, so without the reset here an upgrade's
    // effect would carry on into the lobby.
    special_gameDoubleSpeed = false;
    special_mainArcherAutoAim = false;
    facility_barricadeExplosionBurnAdd = false;
    shootable = false;
    manaIncrease = false;
    StopAllRoutines();
    // StopAllRoutines covers this component's own routines; the skill manager has to stop its own.
    skillManager->StopSkillManagerAllCoroutines();
    // A battle left within its first 7.5 seconds still has the lesson pending, which would then
    // open in the lobby. The string must match the one in StartBattle.
    CancelInvoke("Tutorial1Start");

    playerAimIndicator->SetActive(false);
    glare->SetActive(false);
    for (PlayerArrowInfo& archer : playerArrowInfo) {
        // The shooting routines may have been cut off in the middle of a shot, so each archer's
        // arm and arrow are put back by hand.
        archer.holdHand->SetRotation(0);
        archer.arrowSprite->SetEnabled(true);
    }
    ResetPlayerArcherAnimator();
    StimpackGuageObjectActive(false);
    DeactivateStimpackObject();
}

} // namespace qw
