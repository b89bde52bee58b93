#pragma once

#include "core/enumerations.h"
#include "platform/scene/component.h"
#include "platform/text/translator.h"

namespace qw {

class Button;
class Image;
class PortalManager;
class Text;
struct StageSpawnInfo;

/// One place on a map behind the portal: the button of a world stage, a dungeon, a floor of the hell tower or the
/// endless tower. It knows which battle is fought there, and what the place yields once it is a colony.
class PortalStage : public Component {
    QW_COMPONENT(PortalStage, Component)

    Handle<PortalManager> portalManager;
    Handle<Text> stagePowerText;
    Handle<Image> stageIconImage;
    Handle<SceneObject> clearedGB, selectedGB, lockedGB;
    bool cleared = false;
    bool selected = false;
    Handle<SceneObject> stagePowerIcon;
    Handle<Button> StageMainButton;

    TextKey title;
    StageType stageType = StageType::World;
    /// The row of its type's stage table, and its entry in the player record.
    int stageIndex = 0;
    /// Follows the name, unless it is negative.
    int stageTitleIndex = -1;
    const StageSpawnInfo* stageSpawnInfo = nullptr;
    int stageLevel = 0;

    bool colony = true;
    ColonyRewardResourceType colonyRewardResourceType = ColonyRewardResourceType::Gold;
    /// At colony level 0.
    float colonyRewardAmountPerHour = 0;
    bool showTextPerDay = false;
    int maxColonyLevel = 20;
    TextKey stageColonyLevelTitleString{"STAGEB_DESC_A"};
    TextKey stageColonyProducePerHourTitleString{"STAGEB_DESC_B_HOUR"};
    TextKey stageColonyProducePerDayTitleString{"STAGEB_DESC_B_DAY"};
    /// Describes a stage that has no colony.
    TextKey stageTitleString;

    void Validate() const override;
    void OnCreate() override;
    void OnStart() override { InitPortalStageInfo(); }

    void InitPortalStageInfo();
    void SetPortalStageInfo();
    /// Also binds `stageSpawnInfo`.
    void ResetPowerText();
    void ClickStage();

    void Select(bool chosen);
    /// Opens the button once the player has come near enough to its level.
    void RefreshLock();
    /// Takes the cleared mark from the player record, and gilds it if the colony is complete.
    void RefreshClearedMark();

    // The battle that the button leads to. The endless tower's moves on with every win.
    int BattleIndex() const;
    int BattleLevel() const;

    /// By the player record. Dungeons and the endless tower never are.
    bool IsCleared() const;
    /// Its entry in the player record. For world and hell-tower stages only.
    int& ColonyLevel() const;
};

} // namespace qw
