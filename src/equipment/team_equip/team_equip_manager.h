#pragma once

#include "core/records.h"
#include "platform/scene/component.h"

#include <optional>

namespace qw {

class Animator;
class ArrowSlot;
class Button;
class Image;
class MainManager;
class ParticleSystem;
class PerkCard;
class RuneColumn;
class RuneSheet;
class RuneSlot;
class Text;
class TextInput;
struct HeldPerk;

/// The armory. The player looks an arrow over, hands it to an archer and sets runestones in it; in the rune forge
/// behind it, runestones are upgraded and transformed. It changes the player record in place, and the lobby saves when
/// the armory is left. Each section below names the source file that holds it.
class TeamEquipManager : public Component {
    QW_COMPONENT(TeamEquipManager, Component)

    template <class T>
    using PerArcher = std::array<Handle<T>, kArcherCount>;
    /// By perk type, which is also the type of a runestone and of its socket.
    template <class T>
    using PerType = std::array<Handle<T>, kPerkTypeCount>;

    // Opening, and the selected arrow: team_equip_manager.cpp

    Handle<MainManager> mainManager;
    Handle<SceneObject> teamEquipPanel;
    int currentSelectedArrowSlotDataIndex = kNone;
    Handle<ArrowSlot> currentSelectedArrowSlot;
    Handle<Text> currentPossessArrowCountText;
    Handle<Image> selectedArrowElementalImage;
    Handle<Text> selectedArrowTitleText;
    std::vector<Handle<Text>> goldText, rubyText;
    Handle<Text> blacksmithButtonText, equipButtonText, backButtonText;

    void OnCreate() override;
    /// Always opens on the main archer's arrow.
    void InitTeamEquipPanel();
    void ShowArrowInfo(ArrowSlot& target, int dataIndex);
    void SetExtraText();
    void ResetResourceText();
    void ResetTopUIInfo();
    /// The count stands on the inventory, which the blacksmith shows too.
    void ShowArrowCount();
    void ResetTopUIArrowInfo();

    // Who carries which arrow, and locks: archer_positions.cpp. The main archer always has an arrow, because equip mode
    // never starts for that arrow and never outlives the selection that it started for.

    Handle<SceneObject> arrowEquipUI;
    Handle<Text> arrowEquipDescText;
    PerArcher<SceneObject> equipIndicator;
    PerArcher<Image> equipArrowImage, equipIndicatorPowerImage;
    /// The player is choosing an archer for the selected arrow.
    bool equipStateON = false;
    Handle<Image> lockButtonImage, lockImage;

    void ClickEquipButton();
    /// A negative position only leaves equip mode.
    void ClickEquipIndicator(int positionIndex);
    void ResetEquipUI();
    static void EquippedArrowSetLock();
    void ClickLockButton();
    void SetLockButtonImage();

    // What the selected arrow is and does: arrow_details.cpp

    /// Where an arrow has a perk from.
    enum PerkSource : int { OwnPerk, SuperPerk, RunePerk };
    using PerkCards = std::vector<Handle<PerkCard>>;
    /// Damage, attack rate, critical rate and critical damage.
    using StatTexts = std::array<Handle<Text>, 4>;

    Handle<Image> arrowImage, arrowShadowImage;
    Handle<Text> powerText;
    Handle<Image> skillIcon;
    Handle<Text> skillTitleText, skillExplanationText;
    PerType<SceneObject> arrowPerkSlot, superPerkSlot, runePerkSlot;
    PerkCards arrowPerkList, superPerkList, runePerkList;
    PerType<SceneObject> runeSlot, runestoneEquipImage, runestoneEquiableLockImage;
    PerType<Image> runestoneEquiableImage;
    Handle<Text> arrowExp_upgradeLevelText, arrowExp_superLevelText, arrowExp_expText;
    Handle<Image> arrowExp_expGuageImage;
    Handle<SceneObject> popup_arrowInfo_gameObject;
    StatTexts popup_arrowInfo_titleText, popup_arrowInfo_dataText;
    Handle<Image> popup_arrowInfo_elementImage;
    Handle<Text> popup_arrowInfo_elementTitleText, popup_arrowInfo_elementDescText, popup_arrowInfo_explanationText;
    Handle<SceneObject> popup_perkInfo_gameObject;
    Handle<Text> popup_perkInfo_titleLVText, popup_perkInfo_tierText, popup_perkInfo_explanationText;

    void CreateArrowPerkCard(int dataIndex);
    void CreateSuperPerkCard(int dataIndex);
    void CreateRunePerkCard(int dataIndex);
    void DestroyArrowPerkList();
    void DestroySuperPerkList();
    void DestroyRunePerkList();
    void DestroyAllPerkList();
    void ResetLevelAndExpInfo();
    void ResetRunstoneEquipImages();
    void SetRuneEquipable();
    void OpenArrowInfoPopup();
    void SetArrowInfoPopup();
    void CloseArrowInfoPopup();
    /// `perkFrom` is a `PerkSource`.
    void OpenPerkInfoPopup(int perkFrom, int perkType);
    void SetPerkInfoPopup(int perkFrom, int perkType);
    void ClosePerkInfoPopup();
    void CloseAllPopup();

    // Sockets and the runestone storage: rune_storage.cpp. The main runestone is the one whose popup was opened last.

    /// What a tap on a runestone's card is for.
    enum RuneState : int { Storing, Upgrading, Transforming };

    int currentSelectedMainRuneDataIndex = kNone;
    /// Its card, while it was picked in the storage and its popup is open.
    Handle<RuneSlot> currentSelectedMainRuneSlot;
    int currentRuneState = Storing;
    bool RuneStoragePanelMoveAnimationActivate = false;
    float RuneStoragePanelMoveAnimationDuration = 0.35f;
    PerType<SceneObject> runestoneEquipIndicator;
    Handle<SceneObject> runestoneStoragePanel;
    Handle<SceneObject> runestone_basicSlotLayout, runestone_uniqueSlotLayout, runestone_ultimateSlotLayout;
    Handle<Text> runestoneCountText, runestonePanelTitleText;
    Handle<Text> runestoneBasicLayoutTitleText, runestoneUniqueLayoutTitleText, runestoneUltimateLayoutTitleText;
    /// Of a runestone that is equipped, and of one that is not.
    Handle<RuneSheet> runestoneEquipPopup, runestoneUnequipPopup;
    Handle<Text> equip_upgradeButtonText, equip_equipButtonText, unequip_upgradeButtonText, unequip_equipButtonText;
    Handle<Button> unequip_equipButton;

    void ClickRunestoneSlotEmptyButton();
    void ClickRunestoneSlotNotEmptyButton(int runeType);
    Routine RuneStoragePanelMoveAnimation(bool open);
    void CloseRunestoneStoragePanel();
    void SetRunestoneStorage();
    void SetRunstoneStorageText();
    void ClickRunestoneSlotInStorage(int dataIndex, RuneSlot& thisRuneSlot);
    /// Either may be none.
    static void SetSelectedRuneSlotIndicator(RuneSlot* prevRuneSlot, RuneSlot* newRuneSlot);
    void InitializeMainRuneSlotIndicator();
    void SetRunestoneEquipPopup(int dataIndex);
    void SetRunestoneUnequipPopup(int dataIndex);
    void CloseRuneEquipPopup();
    void CloseRuneUnequipPopup();
    void ResetRunestoneEquipIndicator();
    void ClickEquipRunestoneButton();
    void ClickUnequipRunestoneButton();
    static void ResetRunestoneEquipImageInArrowSlot(int dataIndex, ArrowSlot& arrowSlot);

    // The rune forge, and upgrading the main runestone with others of its type and tier: rune_upgrade.cpp

    /// One of the forge's places for a runestone.
    struct RuneUpgradeRuneSlotRef {
        QW_RECORD(RuneUpgradeRuneSlotRef)

        Handle<SceneObject> runeObject;
        /// The main slot has none.
        Handle<Image> runeCancelImage;
        Handle<Image> runeTierImage, runePerkTypeImage, runePerkImage;

        void Show(const CurrentRuneInfo& rune) const;
    };

    enum ForgeTab : int { UpgradeTab, TransformTab, TabCount };
    /// The rows of the result popup.
    enum ResultRow : int { TierRow, DamageRow, OptionRows, PerkRow = OptionRows + kRuneOptionLines, ResultRowCount };
    static constexpr int kPartSlotCount = 3;
    /// The part slot that holds the scrolls of a transformation.
    static constexpr int kScrollSlot = 2;
    template <class T>
    using PerPart = std::array<T, kPartSlotCount>;

    int currentSelectedPartRuneDataIndex = kNone;
    Handle<RuneSlot> currentSelectedPartRuneSlot;
    PerPart<int> insertedRuneSlotIndex{kNone, kNone, kNone};
    /// The cards that are hidden while their runestones lie in the part slots.
    PerPart<Handle<SceneObject>> insertedRuneSlotObject;
    PerPart<RuneUpgradeRuneSlotRef> runeUpgradePartRuneSlot;
    PerPart<Handle<ParticleSystem>> runeUpgradeSparkleParticle;
    Handle<SceneObject> runeUpgradePanel, runeInventroyGridlayout;
    std::array<Handle<Image>, TabCount> runeUpgradeRightButtonImage;
    std::array<Handle<Text>, TabCount> runeUpgradeRightButtonText;
    RuneUpgradeRuneSlotRef runeUpgradeMainRuneSlot;
    Handle<Animator> runeUpgradeMainSlotCoverAnimator;
    PerPart<Handle<Animator>> runeUpgradePartSlotCoverAnimator;
    Handle<RuneSheet> runeUpgradePartRunePopupObject;
    Handle<Text> upgrade_selectButtonText, upgrade_runeExplanationText;
    Handle<Button> upgrade_runeButton;
    Handle<Image> upgrade_runeButtonImage;
    Handle<Text> upgrade_runeButtonPriceText, upgrade_runeButtonText;
    float upgradeRunePrice = 0;
    Handle<SceneObject> upgradeRuneResultPopup_object;
    Handle<Text> upgradeRuneResultPopup_titleTierText;
    Handle<RuneColumn> upgradeRuneResultPopup_prev, upgradeRuneResultPopup_after;
    std::array<Handle<Animator>, ResultRowCount> upgradeRuneResultPopup_indicators;
    Handle<Text> mainUpgradeRuneTitleTierText, runestoneBackButtonText;

    void OpenUpgradeRunePanel();
    /// Closes the gaps that used-up parts left in the record, which changes the runestones' data indexes.
    void CloseUpgradeRunePanel();
    void InitializeRuneUpgradePanel();
    void SetRuneUpgradePanelInventory();
    /// `buttonNumber` is a `ForgeTab`.
    void ClickRuneUpgradeRightButton(int buttonNumber);
    void SetRuneUpgradeRightButton();
    void SetUpgradeRuneTitleText();
    void SetRuneUpgradePanelSlotCoverImage();
    void SetRuneUpgradeMode();
    void BlockEveryRuneSlot(bool block);
    void BlockExceptUpgradeableRuneSlot();
    void SetRuneUpgradePartRunePopup(int dataIndex);
    void InitializePartRuneSlotIndicator();
    void CloseRuneUpgradePopup();
    void ClickInsertSelectedPartRune();
    void RemoveInsertedRuneInRuneUpgradePanel(int slotIndex);
    void RemoveAllInsertedRuneInRuneUpgradePanel();
    void ResetRuneUpgradeButton();
    void ClickRuneUpgradeButton();
    Routine RuneUpgradeProcess();
    void ShowRuneUpgradeResultPopup();
    /// Shows the upgraded main runestone beside what it was.
    void SetRuneUpgradeResultPopup();
    void CloseRuneUpgradeResultPopup();

    // Rolling the main runestone anew, and taking that back: rune_transformation.cpp

    Handle<SceneObject> transformRunePopup_object;
    Handle<Text> transformRunePopup_titleText;
    Handle<RuneColumn> transformRunePopup_prev, transformRunePopup_after;
    /// One for each option, and then the perk's.
    std::array<Handle<Animator>, kRuneOptionLines + 1> transformRunePopup_indicators;
    Handle<Text> runeTransformScrollTopText, runeTransformScrollText;
    Handle<SceneObject> runeTransformScrollObject, transformRuneButtonSet;
    Handle<Text> transform_runeButtonPriceText, transform_runeButtonText;
    Handle<Button> transform_runeUndoButton;
    Handle<Image> transform_runeUndoButtonImage;
    Handle<Text> transform_runeUndoButtonPriceText, transform_runeUndoButtonText;
    int transformRuneScrollPrice = 0;
    float transformRuneGoldPrice = 0;
    int transformUndoRubyPrice = 0;
    bool transformUndoPossible = false;
    /// The main runestone before the latest transformation.
    std::optional<CurrentRuneInfo> prevTransformRuneInfo;

    void SetRuneTransformMode();
    void SetRuneTransformScrollPrice();
    void ResetRuneTransformScrollTopText();
    void ResetRuneTransformButton();
    void OpenTransformPopup();
    void CloseTransformPopup();
    void ResetTransformPopup();
    /// Takes the runestone that the undo threw away.
    void SetTransformPopupForUndoCase(const CurrentRuneInfo& prevRuneInfo);
    void ClickTransformButton();
    Routine RuneTransformProcess();
    void ClickTransformUndoButton();
    Routine RuneTransformUndoProcess();

    // For developers: rune_debug.cpp. The shipped scene binds none of it.

    /// Type and tier.
    std::array<Handle<TextInput>, 2> proto_createRuneInputfields;
    int proto_createRuneType = 0, proto_createRuneTier = 0;

    void Proto_InputRuneType();
    void Proto_InputRuneTier();
    void ProtoAddRunestone();
    void ProtoRemoveRunestone();
    void ProtoSortingRunestone();

private:
    /// Where the storage waits, out of sight.
    static constexpr Vec2 kStorageParked{-1000.0f, 0.0f};
    // The steps of work at the forge, in seconds.
    static constexpr float kCoverTime = 0.5f;
    static constexpr float kSparkleTime = 0.75f;
    // Each source file describes its own fields and operations.
    static void DescribeArcherPositions(TypeInfo& type);
    static void DescribeArrowDetails(TypeInfo& type);
    static void DescribeRuneStorage(TypeInfo& type);
    static void DescribeRuneUpgrade(TypeInfo& type);
    static void DescribeRuneTransformation(TypeInfo& type);
    static void DescribeRuneDebug(TypeInfo& type);

    // team_equip_manager.cpp
    CurrentArrowInfo& SelectedArrow() const;
    CurrentRuneInfo& MainRune() const;
    void Refuse(const std::string& reason) const;

    // archer_positions.cpp
    void EquipSelectedArrow(int position);
    void EndEquipMode();

    // arrow_details.cpp
    void ShowArrowDetails();
    void ShowSkill();
    void ShowWhatRunesGive();
    void CreatePerkCards(int dataIndex, PerkSource source, const PerType<SceneObject>& slots, PerkCards& cards);

    // rune_storage.cpp
    void OpenRunestoneStorage();
    void CloseRunePopups();
    void ShowSocketChange();

    // rune_upgrade.cpp
    void PickPartRune(int dataIndex, RuneSlot& card);
    void ReturnPart(int slotIndex);
    void SetCoversOpen(bool open) const;
    void RerollMainRune(int tier) const;
    /// The main runestone as it was before the latest upgrade, for the result popup.
    CurrentRuneInfo runeBeforeUpgrade_;

    // rune_transformation.cpp
    void SetTransformCoversOpen(bool open) const;
    void ShowTransformation(const CurrentRuneInfo& before, const CurrentRuneInfo& after, Vec2 indicatorTilt);
    void ShowMainRuneAndPrices();
};

} // namespace qw
