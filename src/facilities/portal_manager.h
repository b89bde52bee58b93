#pragma once

#include "core/enumerations.h"
#include "core/record_indexes.h"
#include "platform/scene/component.h"

#include <array>
#include <vector>

namespace qw {

class Button;
class Image;
class MainManager;
class PortalStage;
class Text;
struct PlayerRecord;

/// The maps behind the portal: the world, the dungeons and the hell tower. The player picks a stage there, reads what
/// it costs and gives, and starts it; a stage that has been won for good is a colony, and is upgraded in the same
/// place.
class PortalManager : public Component {
    QW_COMPONENT(PortalManager, Component)

    using Stages = std::vector<Handle<PortalStage>>;
    enum Map : int { WorldMap, DungeonMap, HellTowerMap, MapCount };

    /// A stage opens this many levels before the main road reaches it.
    static constexpr int stageUnlockGap = 50;
    static constexpr int maxSlimeKey = 10;
    static constexpr int maxDungeonKey = 10;
    /// The hell tower's floors below this one can be played again and again, and never count as cleared.
    static constexpr int kFirstClearableFloor = 9;
    /// The endless tower's place among the hell tower's buttons: the last.
    static constexpr int kEndlessTowerButton = 36;

    // The maps and the resource bar: portal_manager.cpp

    Handle<MainManager> mainManager;
    Handle<SceneObject> worldMap, dungeonMap, hellTowerMap;
    Stages worldMap_PortalStages, dungeonMap_PortalStages, hellTowerMap_PortalStages;
    std::array<Handle<SceneObject>, MapCount> mapButtonIndicator;
    /// What scrolls. Each is anchored at its view's centre, as its buttons are at its own.
    Handle<SceneObject> worldRect, dungeonRect, HellTowerRect;
    /// Where on the screen the chosen stage comes to rest, clear of the popup.
    Vec2 offset{-300.0f, 0.0f};

    Handle<SceneObject> goldIconGB, rubyIconGB, crystalIconGB, slimekeyIconGB, dungeonkeyIconGB, skeletonkeyIconGB;
    Handle<Text> portal_energyText, goldText, rubyText, crystalText, slimekeyText, dungeonkeyText, skeletonkeyText;

    /// The two maps that a lesson opens: the dungeons, then the hell tower.
    std::array<Handle<Button>, 2> leftButton;
    std::array<Handle<SceneObject>, 2> leftButtonLockImage;
    std::array<Handle<Text>, MapCount> leftButtonText;
    Handle<Text> backButtonText;
    int currentMapIndex = kNone;

    void Validate() const override;
    void OnCreate() override;
    /// Holds a loaded record's colonies to their highest levels. Returns whether any was beyond.
    bool ClampLevels(PlayerRecord& record) const;

    void InitPortalPanel();
    void ClickWorldButton();
    void ClickDungeonButton();
    void ClickHellTowerButton();
    void ClickBackToMainButton();
    void DeactiveAllMap();
    void ShowOnlyNeedResources();
    void SetWorldPortalStages();
    void SetDungeonPortalStages();
    void SetHellTowerPortalStages();
    void DeselectAllWorldPortalStage();
    void DeselectAllDungeonPortalStage();
    void DeselectAllHellTowerPortalStage();
    void ResetResourceText();
    void ResetPortalEnergyText();
    void SetLeftButtonTutorial();
    void SetExtraText();

    // The chosen stage and its colony: stage_info_popup.cpp

    Handle<SceneObject> stageInfoPopup;
    Handle<Text> stageTitle, stagePowerText, stageInfoTitleText;
    Handle<Image> stageIconImage;
    Handle<Text> colonyLevelTitleText, colonyLevelText;
    Handle<Text> colonyResourceProductionTitleText, colonyResourceProductionAmountText;
    Handle<Text> stageRewardItemTitleText;
    Handle<SceneObject> stageRewardItemGridlayout, stageRewardItemBlockPanel;
    Handle<Button> stageInfoButton;
    Handle<Image> stageInfoButtonImage, stageInfoButtonResourceImage;
    Handle<Text> stageInfoButtonResourceAmount, stageInfoButtonText;

    StageType selectedStageType = StageType::Normal;
    int selectedStageIndex = 0;
    Handle<PortalStage> currentSelectedPortalStage;

    void SetStageTypeIndex(StageType stageType, int stageIndex);
    void OpenStageInfo(PortalStage& stage);
    void OpenStageInfoPopup();
    void SetStageInfoPopup();
    void CloseStageInfoPopup();
    /// Upgrades the colony of a cleared stage, and starts any other.
    void ClickStageInfoPopupBottomButton();
    static float CalculateColonyRewardAmountPerHour(const PortalStage& stage, int colonyLevel);
    /// Of the step from that level to the next.
    static float CalculateColonyUpgradePrice(const PortalStage& stage, int colonyLevel);

private:
    static void DescribeStageInfoPopup(TypeInfo& type);

    void SwitchMap(Map map, SceneObject& root, void (PortalManager::*refresh)());

    void ShowRewards(const PortalStage& stage);
    void ShowColony(const PortalStage& stage);
    void ShowBottomButton(const PortalStage& stage);
    void UpgradeColony(PortalStage& stage);
    void EnterStage(const PortalStage& stage);
};

} // namespace qw
