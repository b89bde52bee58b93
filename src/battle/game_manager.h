#pragma once

#include "battle/battle_result_arrow_info_ref.h"
#include "battle/lab_bonuses.h"
#include "battle/player_arrow_info.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace qw {

class ArrowController;
class Canvas;
class ClosetManager;
class ElectricField;
class EnemySpawner;
class FurnaceField;
class Image;
class LabManager;
class MainManager;
class ObjectPooler;
class PortalManager;
class ProjectileShield;
class SkillButtonController;
class SkillManager;
class Text;

/// The battle controller. It starts and ends battles, runs the archers, the wall and the mana, and holds the stats that
/// enemies, skills and the lobby read. It has no loop of its own: whatever runs in a battle is one of its routines, and
/// leaving the battle stops them all. Each section below names the source file that holds it.
class GameManager : public Component, public LabBonuses {
    QW_COMPONENT(GameManager, Component)

    using PlayerArrowInfo = qw::PlayerArrowInfo;
    template <class T>
    using PerArcher = std::array<T, kArcherCount>;

    // The field and the battle's state: game_manager.cpp

    static constexpr int mainArrowIndex = kMainArcher;
    /// Where units may stand.
    static constexpr float minX = -6, maxX = 9, minY = -4, maxY = 3;
    /// A factor on the attack ranges of enemies and summons.
    static constexpr float enemyAttackRangeOffset = 0.75f;
    /// Drawing order for each unit of height, so that what stands lower is drawn in front.
    static constexpr float standardSortingOrderChangeValue = -1000;

    static inline bool battleState = false;
    static inline Handle<SceneObject> pooledObjectsParent;
    static inline Handle<SceneObject> instantiatedObjectsParent;

    Handle<MainManager> mainManager;
    Handle<LabManager> labManager;
    Handle<ClosetManager> closetManager;
    Handle<PortalManager> portalManager;
    Handle<SkillManager> skillManager;
    Handle<EnemySpawner> enemySpawner;
    Handle<ObjectPooler> arrowObjectPooler;
    Handle<ObjectPooler> effectObjectPooler;
    Handle<ObjectPooler> enemyBulletObjectPooler;
    Handle<ObjectPooler> addEffectObjectPooler;
    /// Holds the floating damage numbers.
    Handle<Canvas> worldCanvas;

    Handle<SceneObject> background_basic;
    Handle<SceneObject> background_helltower;
    /// By `BackgroundTheme`.
    std::array<Sprite, 3> background_sprite_basic;
    Handle<SceneObject> minimapTrailGB;
    Handle<SceneObject> worldbossHPSet;
    /// The centre of the wall's collider, a thin strip along its face.
    Vec2 castleWallFrontVector{0.0f};
    int currentStageLevel = 0;

    /// Works out the stats of archers and castle again, after anything that they depend on has changed.
    void SetPlayerInfo();
    void StartBattle(StageType stageType, int stageIndex, int stageLevel);
    /// Stops the first battle for the lesson on aiming and skills.
    void Tutorial1Start();
    void SetBattleState();
    void UnsetBattleState();

    void Validate() const override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // The archers and their stats: archers.cpp

    PerArcher<Handle<SceneObject>> Archers;
    PerArcher<PlayerArrowInfo> playerArrowInfo;

    /// Unlocks the support archers whom the player's progress has earned.
    void GetNewArcher();
    void SetArcherActivation();
    void GetArcherCheck();
    void ResetArcherArrowSprite();
    void SetPlayerArrowInfo();

    // Shooting: shooting.cpp

    /// The share of a shot's cycle that passes before the arrow leaves.
    static constexpr float shootArrowAnimationDelayRatio = 0.75f;

    bool shootable = false;
    /// A factor on the support archers' rate.
    float supportArcherAttackRateDelayOffset = 2;
    Handle<SceneObject> playerAimIndicator;
    Handle<Text> autoShootButtonText;
    Handle<Text> doubleSpeedButtonText;
    Handle<SceneObject> autoShootButton;
    Handle<SceneObject> doubleSpeedButton;
    /// The main archer's latest arrow, and its damage after perks.
    Handle<ArrowController> mainArrowControllerSample;
    float currentStandardMainArrowDamage = 0;

    void ShootArrow();
    // These two fire one arrow and return its rate.
    float ShootingMainArrow(int equipIndex);
    float ShootingSupportArrow(int equipIndex);
    void ResetPlayerArcherAnimator();
    void MoveArrowShootIndicator(Vec2 pos);
    void SetRightTopButtons();
    void ResetAutoShootInfo();
    void ResetGameSpeedInfo();
    void ClickAutoShootButton();
    void ClickGameSpeedButton();

    // The archers' perks: arrow_perks.cpp

    void ApplyPerkToArrow(ArrowController& arrow, int positionIndex);
    /// For an arrow that a perk has made: leaves out the perks that make such arrows.
    void ApplyPerkToArrowExceptItselfPerk(ArrowController& arrow, int positionIndex);

    // Mana and the skill buttons: mana.cpp

    /// From this skill level on, a button has the look of a mastered skill.
    static constexpr int skillMAXLevel = 9;

    bool manaIncrease = false;
    float finalMaxManaCount = 0;
    float finalInitManaCount = 0;
    /// Mana a second.
    float basicManaIncreaseSpeed = 0.02f;
    float currentManaIncreaseSpeed = 0;
    /// Whoever changes it calls `ResetManaUIStatus`.
    float currentManaCount = 0;
    std::vector<Handle<SceneObject>> manaObjects, manaObjectsForLobby;
    std::vector<Handle<Image>> manaForeImages, manaForeImagesForLobby;
    PerArcher<Handle<SkillButtonController>> skillButtonControllers;
    Sprite skillNormalLevelBtnSprite;
    Sprite skillMaxLevelBtnSprite;

    void InitManaUIStatus();
    void SetPlayerCastleInfoUIForLobby();
    /// Cuts the mana back to its maximum, and redraws it.
    void ResetManaUIStatus();
    void ResetSkillManaDeficientBlockUI();
    void InitSkillButtonInfo();

    // The castle wall: castle_wall.cpp

    float basicCastleHP = 100;
    float finalMaxCastleHP = 100;
    /// Whoever changes it calls `ResetHPGuage`.
    float currentCastleHP = 0;
    /// The share of each hit that the wall shrugs off.
    float finalCastleDP = 0;
    Handle<Image> castleHPForeground;
    Handle<Text> castleHPText, castleHPTextForLobby;
    Handle<Animator> castleHPEmergencyAnimator;
    float castleEffectX = -6.9f;
    /// Degrees about x, y and z. The field is flat, so only the last turns the effect.
    std::array<float, 3> castleEffectRotation{-58, 90, -90};
    Handle<SceneObject> glare;

    /// Takes over the lab's values and sets up wall, mana and stimpacks for a battle.
    void SetPlayerCastleInfo();
    void CalculateFinalMaxCastleHP();
    void CalculateFinalCastleDP();
    /// Brings the hit points back into their range, and redraws them.
    void ResetHPGuage();
    /// A hit on the wall, at that height.
    void TakeDamage(float damage, float targetPosY);
    void ActivateGlare();

    // Stimpacks: stimpacks.cpp

    float maxStimpackAmount = 100;
    float stimpackHitGainAmount = 2;
    float stimpackKillGainAmount = 8;
    float basicStimpackAttackRate = 0;
    float basicStimpackDurationTime = 0;

    void CalculateFinalStimpackAbility();
    /// Charges an archer's stimpack for a hit or a kill.
    void GetStimpack(int playerArrowInfoIndex, bool kill);
    void GetStimpack(int playerArrowInfoIndex, float stimpackAmount);
    void ResetStimpackGuage(int playerArrowInfoIndex);
    void StimpackGuageObjectActive(bool active);
    void DeactivateStimpackObject();

    // Potions and exp chips: buffs.cpp

    /// Seconds that one of each adds.
    float buffPotionTime = 600;
    float expChipTime = 86400;
    std::array<Handle<SceneObject>, Potion::Count> buffPotionGB, buffPotionGBForLobby;
    std::array<Handle<Text>, Potion::Count> buffPotionTimerText, buffPotionTimerTextForLobby;
    Handle<SceneObject> buffXPChipGB, buffXPChipGBForLobby;
    Handle<Text> buffXPChipTimerText, buffXPChipTimerTextForLobby;

    static bool IsPotionRunning(int potionIndex);
    void GetBuffPotion(int potionIndex, int potionCount);
    void ReducePotionTime(float second);
    void ResetPotionUI();
    void GetBuffExpchip(int chipCount);
    void ReduceExpchipTime(float second);
    void ResetExpchipUI();

    // The lab's upgrades: lab_bonuses.cpp

    void CalculateBattleRelatedLabAbility();
    void CalculateGeneralLabAbility();
    /// Starts what the upgrades that the player owns bring to a battle.
    void ActivateLabAbility();

    // The lab's field weapons: field_weapons.cpp

    int barricadeMaxCreateCount = 100;
    int currentBarricadeCreateCount = 0;
    /// The one made last.
    Handle<ProjectileShield> shield;
    /// Seconds from one volley to the next.
    float SquirrelBombThrowRate = 10;
    Handle<ElectricField> electricField;
    Handle<FurnaceField> furnaceField;
    /// The furnace field's place at its shortest and at its longest reach.
    Vec2 initPos{-7, 0}, finalPos{-4.5f, 0};

    void CreateCastleBarricade();
    void InitCreateCastleBarricade();
    void CreateCastleShield();
    void ActivateElectricField();
    void ActivateFurnaceField();
    void ActivateFurnaceFieldFirebolt();
    void SpawnFistMonster();
    /// Hides the two fields, which are not pooled.
    void DeactiveFieldWeapons();
    /// Whether a summon, from a skill, a perk or the lab, comes with a twin.
    bool RollTwinSummon() const;

    // The end of a battle: battle_end.cpp

    /// The standing castle with its archers, and the fallen one.
    Handle<SceneObject> playerSideGB;
    Handle<SceneObject> deathCastleGB;
    Handle<SceneObject> gameoverPanel;
    /// Kept from the loss until the result panel opens.
    float tempLoseStageProgress = 0;

    void Win();
    /// Halts the battle under the game-over overlay. The progress is the share of the wave's time that has run.
    void Lose(float stageProgress);
    /// Follows when the overlay has played.
    void SetLoseRelated();
    /// Clears the field.
    static void DeactiveAllPooledObjects();

    // The result panel and its rewards: result_panel.cpp

    Handle<SceneObject> gameEndPanel, victoryTitleGB, defeatTitleGB;
    Handle<Text> victoryTitleText, defeatTitleText, waveText, rewardItemTitleText, backToMainButtonText;
    Handle<SceneObject> rewardItemGridlayout;
    /// Stands in for an empty list of rewards.
    Handle<SceneObject> noRewardNote;
    /// The last arrow that this result has granted.
    int getRewardArrow = kNone;
    /// A factor on the gold and crystal of the endless tower.
    float endlessBonus = 2;

    /// Stops game time, and grants and shows all that the battle has earned.
    void SetGameEndPanel(bool win, StageType stageType, float stageProgress);
    void SetGameEndPanelMainText(StageType stageType);
    void SetRewardItem(bool win, int stageLevel, float stageProgress, StageType stageType);
    void ClickBackToMain();

    // The arrows' experience: arrow_experience.cpp

    using BattleResultArrowInfoRef = qw::BattleResultArrowInfoRef;

    PerArcher<BattleResultArrowInfoRef> battleResultArrowInfoRef;
    /// How fast an experience bar fills.
    float guageBarSpeed = 0.35f;

    void SetRewardArrowExp(float stageProgress, int stageLevel);
    float CalculateRewardArrowExp(int positionIndex, int stageLevel, float stageProgress) const;
    /// The record changes at once; the row only catches up with it.
    void GetArrowExp(int positionIndex, float earningExpAmount);

private:
    // archers.cpp
    void SetRuneOptionToArrow(int positionIndex, int dataIndex);
    void SetPerkToArrow(int positionIndex, int dataIndex);

    // shooting.cpp
    Routine ShootMainArrow();
    Routine ShootSupportArrows(int equipIndex);
    Routine ShootAtEnemies(int equipIndex);
    Routine ShootAtAimMark();
    ArrowController* FireArrow(int equipIndex, float attackRate);
    RoutineHandle shootMainArrowCor;

    // mana.cpp
    Routine IncreaseMana();

    // castle_wall.cpp
    void RecoverOrFall();
    Routine DeactiveGlare();

    // stimpacks.cpp
    Routine ActivateStimpack(int playerArrowInfoIndex);

    // field_weapons.cpp
    static void DescribeFieldWeapons(TypeInfo& type);
    float MainArcherDamage() const { return playerArrowInfo[kMainArcher].attackDamage; }
    void BuildBarricades(int count);
    Routine AutoCreateCastleBarricade();
    Routine RepeatCreateCastleShield();
    Routine RepeatThrowSquirrelBomb();
    Routine RegenerateCastleHP();
    Routine SpawnSkeleton();
    Routine SkeletonRound(float lifeTime, float seconds);
    Routine SpawnRandomBlackhole();

    // battle_end.cpp
    static void DescribeBattleEnd(TypeInfo& type);
    void AdvanceProgress(StageType stageType, int stageIndex);

    // result_panel.cpp
    static void DescribeResultPanel(TypeInfo& type);
    void GrantCurrency(int itemID, float amount);
    void GrantStageReward(const StageRewardInfo& reward);
    Routine GameEndPanelWaitInstantly(int arrowID);
    Routine Tutorial8Activate();

    // arrow_experience.cpp
    static void DescribeArrowExperience(TypeInfo& type);
    Routine ApplyExpAnimation(int positionIndex, int currentLevel, float currentExp, int expectedLevel,
                              float expectedExp, int currentTier);

    // lab_bonuses.cpp
    static void DescribeLabBonuses(TypeInfo& type);
    template <class LabSlot>
    float LabValue(LabSlot slot) const;
};

} // namespace qw
