#pragma once

#include "core/enumerations.h"
#include "core/record_indexes.h"
#include "equipment/inventory_modes.h"
#include "lobby/slot_list.h"
#include "platform/content/template.h"
#include "platform/scene/component.h"
#include "tables/item_info.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

namespace qw {

class ArrowSlot;
class BlackSmithManager;
class Button;
class Camera;
class ClosetManager;
class CommonItemSlot;
class DailyRewardManager;
class DepotManager;
class FuserSlot;
class GameManager;
class IAPManager;
class Image;
class LabManager;
class MarketManager;
class PlayRewardManager;
class PortalManager;
class RuneSlot;
class SlimeSlot;
class SpinhouseManager;
class TeamEquipManager;
class Text;
class TextInput;
class ThroneManager;
class TutorialManager;

/// The hub of the lobby. It opens and closes the facilities' screens, keeps the header and the start button current,
/// takes the player into battle and back, grants every reward, and owns the popups that all screens share. Each section
/// below names the source file that holds it; docs/lobby.md shows how a screen is added.
class MainManager : public Component {
    QW_COMPONENT(MainManager, Component)

    using Slots = std::vector<Handle<SceneObject>>;

    // Set-up and the back key: main_manager.cpp

    Handle<GameManager> gameManager;
    Handle<BlackSmithManager> blackSmithManager;
    Handle<TeamEquipManager> teamEquipManager;
    Handle<PortalManager> portalManager;
    Handle<LabManager> labManager;
    Handle<SpinhouseManager> spinhouseManager;
    Handle<ClosetManager> closetManager;
    Handle<DepotManager> depotManager;
    Handle<ThroneManager> throneManager;
    Handle<MarketManager> marketManager;
    Handle<PlayRewardManager> playRewardManager;
    Handle<DailyRewardManager> dailyRewardManager;
    Handle<TutorialManager> tutorialManager;
    Handle<IAPManager> iapManager;

    void Validate() const override;
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    // The header, the start button and the buildings' names: lobby_texts.cpp

    Handle<Text> lobby_goldText, lobby_rubyText, lobby_normalPickTicketText, lobby_energyText, lobby_crystalText;
    Handle<Text> lobby_throneExpLevelText, lobby_throneExpPercentText;
    Handle<Image> lobby_throneExpGuageImage;
    Handle<Image> startButton_EntranceFeeImage;
    Handle<Text> startButton_EntranceFeeText, startButton_waveText;
    Handle<Text> armoryText, portalText, closetText, depotText, labText, spinhouseText, marketText, throneText;

    /// For whoever has changed the wallet.
    void ResetLobbyResourceText();
    void ResetLobbyEnergyText();
    /// Energy and its cap, and below the cap the time to the next point. For the label of an `EnergyCounter`.
    void ResetEnergyText(Text& targetText) const;
    void ResetGameStartButtonText();
    void SetLobbyBuildingText();
    /// The header and the start button.
    void ResetLobbyText();

    // The facilities' screens: panels.cpp. A Click closes whatever is open first, so at most one shows; an Open does
    // not.

    Handle<SceneObject> lobbyPanel, buildingCanvas;
    Handle<SceneObject> blackSmithPanel, teamEquipPanel, portalPanel;
    Handle<SceneObject> closetPopup, labPopup, depotPopup, marketPopup, spinHousePopup, thronePopup;
    Handle<SceneObject> playRewardPopup, goldRewardPopup;
    /// These three take turns at the header's left end.
    Handle<SceneObject> lobby_throneInfo, lobby_pickTicketTextRoot, lobby_crystalTextRoot;
    Handle<SceneObject> achievementIcon;

    /// With `exceptLobbyPanel` the lobby is hidden too, to make way for a full-screen panel.
    void DeactiveEveryPanel(bool exceptLobbyPanel);
    void OpenLobbyPanel();
    /// The way back to the plain lobby from every popup and panel.
    void ClickGotoLobbyButton();

    void ClickBlackSmithButton();
    void OpenBlackSmithPanel();
    void CloseBlackSmithButton();
    void ClickTeamEquipButton();
    void OpenTeamEquipPanel();
    void ClickTeamEquipBackToMainButton();
    void ClickPortalButton();
    void OpenPortalPanel();
    void ClickClosetButton();
    void OpenClosetPopup();
    void ClickLabButton();
    void OpenLabPopup();
    void ClickDepotButton();
    void OpenDepotPopup();
    void CloseDepotButton();
    void ClickMarketButton();
    void OpenMarketPopup();
    void MoveToRubyMarketFromLobbyRubyButton();
    void ClickMarketBackToMainButton();
    void ClickSpinHouseButton();
    void OpenSpinHousePopup();
    void ClickThroneButton();
    void OpenThronePopup();
    void ClickPlayRewardButton();
    void OpenPlayRewardPopup();
    void ClickGoldRewardButton();
    void OpenGoldRewardPopup();

    // Into battle and back: stage_transitions.cpp

    Handle<Camera> mainCamera;
    Vec2 mainStateCameraPos{0.0f}, battleStateCameraPos{0.0f};
    Handle<SceneObject> mainUI, battleUI, fadeInPanel;

    void ClickBasicStageStartButton();
    /// The one way into battle, once the fee is paid. The index is a row of the type's table; the level scales the
    /// enemies and the rewards.
    void StartStage(StageType stageType, int stageIndex, int stageLevel);
    void SetBackground(StageType stageType, int stageIndex);
    Routine TranslateBattleState(StageType stageType, int stageIndex, int stageLevel);
    void FadeBattleStateEndFunc();
    /// Covers the screen for a second, then calls the operation of that name, if one is given.
    void FadeOutPanel(const std::string& endFunc);
    void BackToMain();
    Routine TranslateMainState();
    /// Whether a return from battle asks for a full-screen banner.
    static bool IsFullBannerDue(int currentStage, int playCount);
    void CheckShowFullBanner();
    void GiveupStage();

    // Grants and payments: grants.cpp. None of them checks a balance or a cap; that is for the caller.

    /// By `Item` id.
    std::vector<ItemInfo> itemInfo;

    /// Counters of whole things, and energy, take the whole part of the amount.
    void GetItem(int itemID, float amount);
    /// `GetItem`, and the popup that shows what came.
    void GetItemAndShow(int itemID, int amount);
    /// These two return whether there was room in the collection.
    bool GetArrow(int arrowID);
    bool GetRune(int runeType, int runePerkID, int runeTier);
    /// The lab's recycling gives some of it back as crystal. Redraws nothing.
    void PayRuby(int rubyPrice);
    void UseEnergy(int energyAmount);
    float CalculateMaxEnergy() const;

    // Reward slots and their description bubble: item_slots.cpp. A `listIndex` is a `SlotList`.

    Template commonItemSlot, arrowItemSlot, runeItemSlot;
    Slots generalItemSlotList, depotItemSlotList, openResultItemSlotList;
    Handle<SceneObject> commonItemDescPopup;
    Handle<Text> commonItemTitlePopupText, commonItemDescPopupText;

    CommonItemSlot& PutItemSlot(SceneObject& parent, int itemID, float amount, int listIndex);
    void PutArrowItemSlot(SceneObject& parent, int arrowID, int listIndex);
    void PutRuneItemSlot(SceneObject& parent, int runeType, int runePerkID, int runeTier, int listIndex);
    /// Shows an item, with its description, in a slot that the scene holds. Whatever the slot did before is forgotten.
    void FillItemSlot(CommonItemSlot& slot, int itemID, float amount);
    void DestroyCreatedItemSlot(int listIndex);
    void DestroyEveryCreatedItemSlot();
    /// Makes the slot describe the item for as long as it is pressed.
    void AddOpenItemDescEvent(CommonItemSlot& slot, int itemID);
    void OpenCommonItemDesc(const CommonItemSlot& slot, int itemID);
    /// Beside a point of the world, on the side that has more room.
    void OpenCommonItemDescPopup(Vec2 buttonPosition, std::string_view titleKey, std::string_view descKey);
    void CloseCommonItemDesc(int itemID);
    void CloseCommonItemDescPopup();
    /// The same bubble with texts of its own.
    void ShowDescBubble(Vec2 buttonPosition, const std::string& title, const std::string& text);

    // The alert, the list of rewards, confetti and the input blocker: popups.cpp

    Handle<SceneObject> commonAlertPopup;
    Handle<Text> titleText, descText;
    /// Shown with an alert that waits to be closed: its button, and the shade that holds everything behind it.
    Handle<SceneObject> alertCloseButton, alertShade;
    /// Real seconds.
    float alertPopupCloseTime = 1.5f;
    float alertPopupCloseTimer = 0;
    bool alertPopupOpen = false;
    Handle<SceneObject> commonItemOpenResultGB, commonItemOpenResultGridlayout;
    Handle<Text> commonItemOpenResultTitleText;
    Handle<SceneObject> confettiGB;
    /// While it is shown neither touches nor the back key do anything.
    Handle<SceneObject> blockPanel;

    /// Takes translated texts; the title may be empty. It closes by itself.
    void OpenCommonAlertPopup(const std::string& titleString, const std::string& descString);
    /// The same alert for what the player must read: it stays until it is closed, holds all behind it and stops the
    /// game's time. Alerts that come meanwhile wait for it, in turn.
    void OpenLastingAlertPopup(const std::string& titleString, const std::string& descString);
    void CloseCommonAlertPopup();
    /// A notice of what cannot be done, with the error sound; so are the two that follow.
    void RefuseWithNotice(const std::string& descString);
    void OpenNotEnoughResourcePopup();
    /// For want of a universal coin.
    void KexoOpenNotEnoughResourcePopup();
    // Until the popup is closed, each of these adds to what it shows.
    void OpenCommonItemOpenResultPopup(int itemID, int itemCount);
    void OpenCommonItemOpenResultPopup(std::span<const int> itemIDs, std::span<const int> itemCount);
    void OpenRuneItemOpenResultPopup(int runeType, int runePerkID, int runeTier);
    void OpenRuneItemOpenResultPopup(std::span<const int> runeTypes, std::span<const int> runePerkIDs,
                                     std::span<const int> runeTiers);
    void OpenArrowItemOpenResultPopup(int arrowID);
    void OpenArrowItemOpenResultPopup(std::span<const int> arrowIDs);
    void CloseCommonItemOpenResultPopup();
    void ActivateConfetti(Vec2 position);
    Routine BlockPanelInstantly();

    // A newly obtained arrow: new_arrow_popup.cpp

    Handle<SceneObject> popup_getNewArrowResult;
    Handle<Image> popup_getNewArrowResult_arrowImage;
    Handle<Text> popup_getNewArrowResult_arrowNameText, popup_getNewArrowResult_arrowTierText;
    Handle<Text> popup_evolutionResult_descText;
    Handle<Image> popup_evolutionResult_elementalImage;
    Handle<Text> popup_evolutionResult_elementalText;
    Handle<Text> popup_getNewArrowResult_arrowDamageTitleText, popup_getNewArrowResult_arrowDamageText;
    Handle<Text> popup_getNewArrowResult_arrowAttackRateTitleText, popup_getNewArrowResult_arrowAttackRateText;
    Handle<Text> popup_getNewArrowResult_arrowCriticalRateTitleText, popup_getNewArrowResult_arrowCriticalRateText;
    std::array<Handle<SceneObject>, kPerkTypeCount> popup_getNewArrowResult_perkGB;
    std::array<Handle<Image>, kPerkTypeCount> popup_getNewArrowResult_perkBackImage, popup_getNewArrowResult_perkImage;
    Handle<Text> popup_getNewArrowResult_newRuneSlotText, popup_evolutionResult_confirmButtonText;
    /// Light gathers first; then the arrow appears among sparks.
    Handle<SceneObject> specialEffectLineParent, arrowImageParent, specialEffectParticle;

    void OpenGetNewArrowPopup(int arrowID);
    void SetGetNewArrowResultPopup(int arrowID);
    Routine GetNewArrowResultPopupAnimationController();
    void CloseGetNewArrowResultPopup();

    // The options, cloud and review popups: options.cpp

    Handle<SceneObject> optionPopup;
    Handle<Text> optionTitleText;
    std::array<Handle<Button>, 3> optionMainButton;
    std::array<Handle<Text>, 3> optionMainButtonText;
    /// Music, then effects.
    std::array<Handle<Text>, 2> optionSoundButtonText;
    std::array<Handle<Image>, 2> optionSoundButtonImage;
    Handle<SceneObject> cloudPopup;
    Handle<Text> cloudTitleText, cloudWarningText;
    /// Save, then load.
    std::array<Handle<Text>, 2> cloudButtonText;
    Handle<SceneObject> reviewPopup;
    Handle<Text> reviewTitleText, reviewDescText, yesReviewText, noReviewText;
    std::string storePageLink;

    /// Pauses the game. Does nothing until the first stage is won.
    void ClickOptionButton();
    void ResetOptionText();
    void ClickExitOptionButton();
    void ClickOptionSoundButton(bool bgm);
    void ClickRankButton();
    void ExitGame();
    void OpenCloudPopup();
    void SetCloudPopupText();
    void CloseCloudPopup();
    void ClickCloudSaveButton();
    void ClickCloudLoadButton();
    /// Asks once for each player record.
    void OpenReviewPopup();
    void SetReviewPopupText();
    void CloseReviewPopup();
    void YesReview();

    // The arrow inventory, which the armory and the blacksmith borrow in turn: equipment/arrow_inventory.cpp. Sorting
    // moves cards, never records. A comparison is negative if `c1` comes first.

    /// An `ArrowOrder`.
    int arrowSlotSortingIndex = ArrowOrder::Equipped;
    Handle<SceneObject> arrowInventoryTransform, arrowInventoryarrangeButton;
    Handle<Text> arrowInventoryarrangeButtonText;
    Handle<SceneObject> inventoryGridlayoutTransform;
    Template arrowSlotPrefab, perkCardPrefab;
    std::vector<Handle<ArrowSlot>> currentInventoryArrowSlot;

    /// Moves the inventory into a screen, at that place among the screen's children.
    void LendInventoryTo(SceneObject& screen, size_t siblingIndex, InventorySide side = InventorySide::Right);
    /// Builds every card anew for an `InventoryMode`.
    void ResetInventoryArrowSlot(int eventNumber);
    void AddButtonEventToArrowSlot(int eventNumber, ArrowSlot& arrowSlot, int dataIndex);
    static bool CheckArrowIsEquipped(int dataSlotIndex);
    void ResetArrowSlotEquipImage();
    void SortingCurrentArrowSlotWithoutChangingData(int sortingType);
    void ResetArrowSlotArrangeButtonText(int sortingType);
    /// Slimes and fusers go before the arrows while they can be used, and behind them while they are blocked.
    void ResetOtherSlotArrangement();
    void ResetArrowSlotArrangement();
    void ClickArrowSlotArrangeButton();
    /// Fits the grid to its cards and shows its top.
    void SetInventoryGridlayoutRectTransformSize();
    static int CompareArrowSlotWithTier(const ArrowSlot& c1, const ArrowSlot& c2);
    static int CompareArrowSlotWithElementAttribute(const ArrowSlot& c1, const ArrowSlot& c2);
    static int CompareArrowSlotWithEquippedItem(const ArrowSlot& c1, const ArrowSlot& c2);
    static int CompareSlimeSlotWithID(const SlimeSlot& c1, const SlimeSlot& c2);
    static int CompareFuserSlotWithID(const FuserSlot& c1, const FuserSlot& c2);

    // The cards of the runestones that sit in no arrow: equipment/rune_inventory.cpp

    using RuneSlots = std::vector<Handle<RuneSlot>>;

    Template runeSlotPrefab;
    RuneSlots currentBasicRuneSlot, currentUniqueRuneSlot, currentUltimateRuneSlot;

    /// Builds every card anew, in no order.
    void ResetRunestoneSlot(SceneObject& basicLayout, SceneObject& uniqueLayout, SceneObject& ultimateLayout);
    /// In the `storage` each type has a grid of its own; elsewhere they share one.
    void SortingCurrentRuneSlotWithoutChangingData(bool storage);
    RuneSlots EveryRuneSlot() const;
    static int CompareRuneSlot(const RuneSlot& c1, const RuneSlot& c2);

    // For developers: debug.cpp. The shipped scene binds none of it.

    /// Arrow id, level and super level.
    std::array<Handle<TextInput>, 3> proto_createArrowInputfields;
    int proto_createArrowID = 0, proto_createArrowLevel = 0, proto_createArrowSuperLevel = 0;
    /// Opening the cloud popup more often than this in one run wipes the exp items, once. Negative: never, which is
    /// what a scene gets that does not switch it on.
    int test_maxResetSlimeAndFuserCount = -1;
    int test_clickCloudSaveCount = 0;
    bool test_resetSlimeAndFuserActivate = false;

    void Proto_InputArrowID();
    void Proto_InputArrowLevel();
    void Proto_InputArrowSuperLevel();
    void Proto_ClickAddNewArrowButton();
    void Proto_ClickAdd10RandomNewArrowButton();
    void Proto_EquipArrowToCenter_Button();
    void Proto_ClickRemoveArrowButton();
    void Proto_ClickSortingArrowButton();
    void TestAddGold();
    void TestAddCrystal();
    void TestAddRuby();
    void TestVideo();
    void TestBanner();

private:
    // Each source file describes its own fields and operations.
    static void DescribeLobbyTexts(TypeInfo& type);
    static void DescribePanels(TypeInfo& type);
    static void DescribeStageTransitions(TypeInfo& type);
    static void DescribeGrants(TypeInfo& type);
    static void DescribeItemSlots(TypeInfo& type);
    static void DescribePopups(TypeInfo& type);
    static void DescribeNewArrowPopup(TypeInfo& type);
    static void DescribeOptions(TypeInfo& type);
    static void DescribeArrowInventory(TypeInfo& type);
    static void DescribeRuneInventory(TypeInfo& type);
    static void DescribeDebug(TypeInfo& type);

    // panels.cpp
    void ShowInPlaceOfThrone(SceneObject& headerEntry);

    // stage_transitions.cpp
    Routine SlideCamera(Vec2 from, Vec2 to);
    Routine FadeInFadeOutPanelCor(std::string endFunc);
    void ShowMainUI(bool shown);

    // item_slots.cpp
    Slots* FindSlotList(int listIndex);
    SceneObject& CreateSlot(const Template& slotTemplate, SceneObject& parent, int listIndex);
    /// Whether the slots of a list describe their reward while they are held.
    static bool IsDescribed(int listIndex);
    void AddOpenDescEvent(SceneObject& slot, std::string title, std::string text);

    // popups.cpp
    struct WaitingAlert {
        std::string title, desc;
        bool lasting;
    };
    Routine CloseAlertWhenDue();
    void ShowAlert(const std::string& titleString, const std::string& descString, bool lasting);
    bool IsAlertLasting() const { return alertShade->IsActiveSelf(); }
    void ShowWaitingAlert();
    /// Behind the lasting alert that is shown.
    std::deque<WaitingAlert> waitingAlerts_;
    void ShowResultPopup();
    Routine HideConfettiLater();

    // options.cpp
    void SetOptionButton(size_t index, std::string label, void (MainManager::*action)());

    // debug.cpp
    void CountCloudOpening();
    void ShowFirstArrowOnMainArcher();
};

} // namespace qw
