#pragma once

#include "core/enumerations.h"
#include "core/record_indexes.h"
#include "platform/content/template.h"
#include "platform/scene/component.h"

namespace qw {

class Animator;
class ArrowSlot;
class Button;
class FuserSlot;
class Image;
class InventoryCard;
class MainManager;
class ParticleSystem;
class PerkCard;
class SlimeSlot;
class Text;
struct ArrowInfo;
struct CurrentArrowInfo;

namespace BlacksmithTab {
enum : int { Level, Perk, Skill, Super, Count };
}

/// The forge, where one owned arrow at a time, the main arrow, gains levels, tiers, perk levels, skill levels and super
/// levels. What lies in its slots is only a plan: the record changes when the hammer falls, as `MainArrowCover` tells.
/// Each section below names the source file that holds it.
class BlackSmithManager : public Component {
    QW_COMPONENT(BlackSmithManager, Component)

    static constexpr size_t kMergeSlots = 6;
    static constexpr size_t kSuperSlots = 3;

    // A slot holds `kNone`, an owned arrow's data index, or one of these plus a slime's kind or a fuser's tier.
    static constexpr int slimeMergedOffset = 1000;
    static constexpr int fuserMergedOffset = 10000;

    // The panel, its tabs and the main arrow: black_smith_manager.cpp

    Handle<MainManager> mainManager;
    Handle<SceneObject> blackSmithPanel;
    Handle<Text> backButtonText, goldText, rubyText, currentStateExplanationText, arrowTitleText;
    std::array<Handle<Image>, BlacksmithTab::Count> blackSmith_RightButtons;
    std::array<Handle<Text>, BlacksmithTab::Count> blacksmith_RightButtonText;
    std::array<Handle<SceneObject>, BlacksmithTab::Count> currentStateUI;
    Handle<Image> upgradeMainArrowSlotImage, arrowElementalAttributeImage;
    /// Stands on the anvil while no arrow does.
    Handle<SceneObject> emptyAnvilMark;
    Handle<Animator> mainArrowCoverAnimator;
    Handle<ParticleSystem> smokeParticle;

    /// A `BlacksmithTab`.
    int currentState = kNone;
    /// The main arrow is at its tier's top level, so the first tab evolves it.
    bool evolutionState = false;
    int upgradeMainArrowIndex = kNone;
    /// The main arrow's card, which is hidden meanwhile.
    Handle<SceneObject> upgradeMainArrowGameObject;

    void InitBlackSmithPanel();
    void ClickBlackSmithRightButtons(int buttonIndex);
    void ChangeUpgradeStateUI(int tab);
    /// A tap on an arrow card: the first one becomes the main arrow, the others material.
    void MoveToUpgradeSlot(SceneObject& target, int dataSlotIndex);
    void ClickMainArrowMoveBackToInventroy();
    /// After a change of the record the cards are built again; otherwise they go back to the inventory.
    void ClearUpgradeArrowSlots(bool isDataChanged);
    void SetExtraText();
    void ResetRightButtonTextRelatedEvoultionState();
    void ResetBottomStateText();
    void ResetArrowTopInfoText();
    void ResetResourceText();

    void Validate() const override;
    void OnCreate() override;
    void OnStart() override { SetExtraText(); }

    // The inventory's slimes and fusers, and which cards may be used: material_cards.cpp

    Template slimeSlotPrefab, fuserSlotPrefab;
    std::vector<Handle<SlimeSlot>> slimeSlotList;
    std::vector<Handle<FuserSlot>> fuserSlotList;

    void CreateSlimeSlot();
    void CreateFuserSlot();
    void BlockEveryArrowSlot();
    void UnblockEveryArrowSlot();
    void SetBlockLockArrowSlot();
    void SetBlockOnlyEvolutionableArrowSlot();
    void SetBlockArrowSlotForSuperUpgrade();
    void BlockEverySlimeSlot();
    void UnblockEverySlimeSlot();
    void BlockEveryFuserSlot();
    void UnblockEveryFuserSlot();
    void SetBlockOnlyEvolutionableFuserSlot();
    void SetBlockFuserSlotForSuperUpgrade();

    // The first tab's material, and what it will bring and cost: merge_slots.cpp

    Handle<SceneObject> upgradeMergedArrowSlotTransform;
    std::array<Handle<Animator>, kMergeSlots> mergedArrowSlotCoverImageAnimator;
    Handle<Button> upgradeButton;
    Handle<Image> upgradeButtonImage;
    Handle<Text> upgradeButtonText, upgradePriceText;

    std::array<int, kMergeSlots> upgradeMergedIndex{kNone, kNone, kNone, kNone, kNone, kNone};
    int currentOpenSlotCount = 0;
    /// May lie beyond the tier's top level.
    int selectedMainArrowExpectedFinalLevel = 0;
    float selectedMainArrowExpectedFinalExp = 0;
    float selectedMainArrowExpectedFinalGold = 0;

    static float ReturnSlimeExp(int slimeID);
    static float ReturnSlimeNeedGold(int slimeID);
    void MoveToUpgradeSlimeSlot(SlimeSlot& slimeSlot, int slimeID);
    void MoveToUpgradeFuserSlot(FuserSlot& fuserSlot, int fuserID);
    /// Takes any kind of card.
    void MoveBackToInventory(SceneObject& target);
    void MoveBackToInventorySlimeSlot(SlimeSlot& slimeSlot);
    void MoveBackToInventoryFuserSlot(FuserSlot& fuserSlot);
    /// A negative amount takes back what was fed.
    void ApplyExp(float earningExpAmount);
    void SetMergedArrowSlotCover(bool open, int openSlotCount);
    void ResetUpgradeButtonGoldText();
    int CountMergedCards() const;

    // The experience gauge: exp_gauge.cpp

    Handle<SceneObject> arrowExpInfo;
    Handle<Text> upgradeLevelText, superLevelText, expText;
    Handle<Image> expGuageImage;
    float guageBarSpeed = 6;

    /// The level and experience that the gauge shows at the moment.
    int selectedMainArrowCurrentLevel = 0;
    float selectedMainArrowCurrentExp = 0;
    int selectedMainArrowCurrentSuperLevel = 0;
    int selectedMainArrowCurrentTier = 0;
    RoutineHandle applyExpCor;

    void ActiveUpgradeUI(bool active);
    void SetSelectedMainArrowLevelAndExpInfo();
    void ResetSelectedMainArrowExpectedFinalLevelAndExpInfo();
    Routine ApplyExpAnimation(int targetLevel, float targetExp);

    // Levelling and evolving, with their results: level_up.cpp

    std::array<Handle<ParticleSystem>, kMergeSlots> sparkleParticle;
    Handle<SceneObject> popup_upgradeResult;
    Handle<Text> popup_upgradeResult_titleLevelText, popup_upgradeResult_prevLevelText,
        popup_upgradeResult_afterLevelText;
    Handle<Text> popup_upgradeResult_titleDamageText, popup_upgradeResult_prevDamageText,
        popup_upgradeResult_afterDamageText;
    Handle<Text> popup_upgradeResult_titleAttackRateText, popup_upgradeResult_prevAttackRateText,
        popup_upgradeResult_afterAttackRateText;
    std::vector<Handle<Animator>> popup_upgradeResult_ArrowIndicatorAnimator;
    RoutineHandle AutoCloseUpgradeResultPopupCor;

    Handle<SceneObject> popup_evolutionResult;
    Handle<Image> popup_evolutionResult_arrowImage, popup_evolutionResult_elementalImage;
    Handle<Text> popup_evolutionResult_arrowNameText, popup_evolutionResult_arrowTierText,
        popup_evolutionResult_descText, popup_evolutionResult_confirmButtonText, popup_evolutionResult_elementalText;
    Handle<Text> popup_evolutionResult_arrowDamageTitleText, popup_evolutionResult_prevArrowDamageText,
        popup_evolutionResult_afterArrowDamageText;
    Handle<Text> popup_evolutionResult_arrowAttackRateTitleText, popup_evolutionResult_prevArrowAttackRateText,
        popup_evolutionResult_afterArrowAttackRateText;
    Handle<Text> popup_evolutionResult_arrowCriticalRateTitleText, popup_evolutionResult_prevArrowCriticalRateText,
        popup_evolutionResult_afterArrowCriticalRateText;
    Handle<Image> popup_evolutionResult_newPerkBackImage, popup_evolutionResult_newPerkImage;
    Handle<Text> popup_evolutionResult_newPerkSlotText;
    Handle<SceneObject> specialEffectLineParent, arrowImageParent, specialEffectParticle;

    void ClickUpgradeButton();
    void FinishUpgrade();
    void OpenUpgradeResultPopup();
    void SetUpgradeResultPopup(int arrowId, int prevLevel, int afterLevel);
    void SetEvolutionResultPopup(int beforeArrowId, int afterArrowId);
    void CloseUpgradeResultPopup();
    void CloseEvolutionResultPopup();
    Routine AutoCloseUpgradeResultPopup();
    Routine EvolutionResultPopupAnimationController();

    // Perk levels: perk_tab.cpp

    Handle<SceneObject> arrowPerkGridlayout, superPerkGridlayout;
    Handle<SceneObject> perkSelectionIndicatorPopupGameObject, selectedPerkInfoPopupGameObject,
        perkUpgradeMaxLevelPopup;
    Handle<Text> perkSelectionIndicatorPopupText, perkUpgradeMaxLevelPopupText;
    Handle<Text> selectedPerkInfoPopupTitleText, selectedPerkInfoPopupPrevLevelText,
        selectedPerkInfoPopupAfterLevelText, selectedPerkInfoPopupTypeText, selectedPerkInfoPopupExplanationText,
        selectedPerkInfoPopupPrevAbilityText, selectedPerkInfoPopupAfterAbilityText;
    Handle<Image> selectedPerkInfoPopupBackImage, selectedPerkInfoPopupIconImage;
    std::vector<Handle<Animator>> selectedPerkInfoPopupArrowIndicatorAnimator;
    Handle<Animator> perkUpgradeCoverAnimator;
    Handle<ParticleSystem> perkUpgradeParticle;
    Handle<Button> perkUpgradeButton;
    Handle<Image> perkUpgradeButtonImage, perkUpgradeBookImage;
    Handle<Text> perkUpgradeButtonText, perkUpgradePriceText, perkUpgradeBookCountText;
    std::array<Handle<Text>, kPerkTypeCount> perkBookCountTopUIText;

    std::vector<Handle<PerkCard>> arrowPerkCardList, superPerkCardList;
    Handle<PerkCard> currentSelectedPerkCard;
    int currentSelectedMainArrowPerkType = kNone;
    bool isCurrentSelectedMainArrowSuper = false;
    int currentSelectedMainArrowPerkNeedBookCount = 0;
    /// 0 while there is nothing to buy, like the other tabs' prices.
    float currentSelectedMainArrowPerkNeedBookGoldAmount = 0;

    void SetMainArrowPerkInfo();
    void ClearMainArrowPerkInfo();
    void OpenSelectionIndicatorPerkPopup();
    void CloseSelectionIndicatorPerkPopup();
    void OpenSelectedMainArrowPerkPopup(PerkCard& perkCard, int dataIndex, int perkType, bool super);
    void SetSelectedMainArrowPerkPopupText(int dataIndex, int perkType, bool super);
    void CloseSelectedMainArrowPerkPopup();
    void SetPerkUpgradeBookInfo(int perkType, bool super);
    void SetPerkUpgradeMaxLevelPopText();
    void ClosePerkUpgradeMaxLevelPopup();
    void ResetPerkUpgradeButtonText();
    void ResetHavePerkBookCountText();
    void ClickPerkUpgradeButton();
    void FinishPerkUpgrade();

    // Skill levels: skill_tab.cpp

    Handle<SceneObject> selectedSkillInfoPopupGameObject;
    Handle<Text> selectedSkillInfoPopupTitleText, selectedSkillInfoPopupPrevLevelText,
        selectedSkillInfoPopupAfterLevelText, selectedSkillInfoPopupExplanationText,
        selectedSkillInfoPopupPrevAbilityText, selectedSkillInfoPopupAfterAbilityText;
    Handle<Image> selectedSkillInfoPopupSkillImage;
    std::vector<Handle<Animator>> selectedSkillInfoPopupArrowIndicatorAnimator;
    Handle<Animator> skillUpgradeCoverAnimator;
    Handle<ParticleSystem> skillUpgradeParticle;
    Handle<Button> skillUpgradeButton;
    Handle<Image> skillUpgradeButtonImage, skillUpgradeMaterialImage;
    Handle<Text> skillUpgradeButtonText, skillUpgradePriceText, skillUpgradeMaterialCountText;
    /// Held back by the arrow's tier, and at the very top.
    std::array<Handle<SceneObject>, 2> skillMaxLevelupPopup;
    std::array<Handle<Text>, 2> skillMaxLevelupPopupText;

    int currentSelectedMainArrowSkillNeedMaterialCount = 0;
    float currentSelectedMainArrowSkillNeedMaterialGoldAmount = 0;
    ElementalAttribute currentSelectedMainArrowElementAttribute{};

    void SetMainArrowSkillInfo();
    void ClearMainArrowSkillInfo();
    void SetMainArrowSkillPopup();
    void CloseSelectedMainArrowSkillPopup();
    void SetMainArrowSkillMaterial();
    void CheckSkillMaxLevelAndShowPopup();
    void CloseSkillMaxLevelPopup();
    void ResetSkillUpgradeButtonText();
    void ClickSkillUpgradeButton();
    void FinishSkillUpgrade();

    // Super levels: super_tab.cpp

    /// These only mirror the material, whose own cards stay hidden in the inventory.
    std::array<Handle<ArrowSlot>, kSuperSlots> superArrowSlots;
    std::array<Handle<FuserSlot>, kSuperSlots> superFuserSlots;
    std::array<Handle<Animator>, kSuperSlots> superUpgradeCoverAnimator;
    std::array<Handle<Image>, kSuperSlots> superUpgradeNeedArrowImage;
    std::array<Handle<ParticleSystem>, kSuperSlots> superUpgradeParticle;
    Handle<SceneObject> selectedSuperInfoPopupGameObject, superMaxLevelupPopup;
    Handle<Text> selectedSuperInfoPopupTitleText, selectedSuperInfoPopupPrevLevelText,
        selectedSuperInfoPopupAfterLevelText, selectedSuperInfoPopupAdditionalAbilityText, superMaxLevelupPopupText;
    /// Damage, attack rate and critical rate.
    std::array<Handle<Text>, 3> selectedSuperInfoPopupAbilityTitleText, selectedSuperInfoPopupPrevAbilityText,
        selectedSuperInfoPopupAfterAbilityText;
    std::vector<Handle<Animator>> selectedSuperInfoPopupArrowIndicatorAnimator;
    Handle<Button> superUpgradeButton;
    Handle<Image> superUpgradeButtonImage;
    Handle<Text> superUpgradeButtonText, superUpgradePriceText;

    std::array<int, kSuperSlots> superUpgradeMergedIndex{kNone, kNone, kNone};
    std::array<Handle<SceneObject>, kSuperSlots> InsertedSuperArrowSlotGameObject;
    int insertedSuperArrowSlotCount = 0;
    float currentSelectedMainArrowSuperUpgradeGoldAmount = 0;

    void InitSuperArrowSlotReferences();
    void InitInsertedSuperArrowSlotGameObject();
    void SetMainArrowSuperInfo();
    void ClearMainArrowSuperInfo();
    void SetMainArrowSuperSlot();
    void SetMainArrowSuperInfoPopup();
    void CloseSelectedMainArrowSuperPopup();
    void CheckSuperMaxLevelAndShowPopup();
    void CloseSuperMaxLevelPopup();
    void SetMergedArrowSuperSlotCover(bool open);
    static void SetSuperArrowSlot(ArrowSlot& arrowSlot, int dataIndex);
    void SetSuperFuserSlot(FuserSlot& fuserSlot, int fuserID) const;
    void ClickSuperArrowSlot(int index);
    void ClickSuperFuserSlot(int index) { ClickSuperArrowSlot(index); }
    void BackToInventoryEveryInsertedSuperArrowSlot();
    void ResetSuperUpgradeButtonText();
    void ClickSuperUpgradeButton();
    void FinishSuperUpgrade();

private:
    static void DescribeMaterialCards(TypeInfo& type);
    static void DescribeMergeSlots(TypeInfo& type);
    static void DescribeExpGauge(TypeInfo& type);
    static void DescribeLevelUp(TypeInfo& type);
    static void DescribePerkTab(TypeInfo& type);
    static void DescribeSkillTab(TypeInfo& type);
    static void DescribeSuperTab(TypeInfo& type);

    // black_smith_manager.cpp
    bool HasMainArrow() const { return upgradeMainArrowIndex != kNone; }
    CurrentArrowInfo& MainArrow() const;
    const ArrowInfo& MainArrowKind() const;
    void ShowOnAnvil(int dataIndex);
    void SetUpTabForMainArrow();
    /// Starts the hammer, or tells the player what is lacking.
    bool TryStrike(float price, bool hasMaterial = true);
    static void Consume(int slotEntry);

    // merge_slots.cpp
    void OpenMergeSlots();
    void FeedArrow(ArrowSlot& card);
    bool RefuseIfLevelIsFull();
    bool PutInMergeSlot(InventoryCard& card, int entry);
    void TakeFromMergeSlot(InventoryCard& card);
    void EmptyMergeSlots();
    void AddToPlan(float gold, float exp);
    void PriceEvolution(bool hasMaterial);

    // exp_gauge.cpp
    int TopLevel() const;
    float ExpNeededAt(int level) const;
    void ShowExp(float exp, int level);

    // level_up.cpp
    void Evolve();
    void RaiseLevel();

    // perk_tab.cpp
    void ShowPerkOffer(int dataIndex, int perkType, bool super);
    void ClearPerkPrice();

    // skill_tab.cpp
    void ClearSkillPrice();

    // super_tab.cpp
    /// The kind of arrow that the next super level takes; none at the top.
    const ArrowInfo* SuperMaterial() const;
    void PutInSuperSlot(SceneObject& card, int entry);
    void EmptySuperSlot(size_t index);
};

} // namespace qw
