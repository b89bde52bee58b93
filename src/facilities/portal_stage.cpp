/*
 * Runs one stage button on the portal's maps: its power text, its marks, its lock and what a click
 * on it does. Start-up binds the row of the stage table and draws the marks from the flags at
 * hand; the two refresh methods redraw them from the player record. A click makes this the chosen
 * stage and hands it to the portal manager, which opens the popup. For the endless tower, the
 * battle comes from the player's progress and not from the button's own fields.
 */
#include "facilities/portal_stage.h"

#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "facilities/portal_manager.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/stage_info_manager.h"
#include "tables/validation.h"

namespace qw {
namespace {

const Color kCompleteColony{1, 0.92156863f, 0.015686275f, 1};

} // namespace

QW_DESCRIBE(PortalStage)
{
    QW_FIELDS(stagePowerText, stageIconImage, clearedGB, selectedGB, lockedGB, stagePowerIcon, StageMainButton);
    QW_FIELDS(title, stageType, stageIndex, stageTitleIndex, stageLevel, stageTitleString);
    QW_FIELDS(colony, colonyRewardResourceType, colonyRewardAmountPerHour, showTextPerDay, maxColonyLevel,
              stageColonyLevelTitleString, stageColonyProducePerHourTitleString, stageColonyProducePerDayTitleString);
    QW_STATE(cleared, selected);
    QW_OPERATIONS(InitPortalStageInfo, SetPortalStageInfo, ResetPowerText, ClickStage);
}

void PortalStage::Validate() const
{
    const auto& rows = FindComponent<StageInfoManager>().StagesOf(stageType);
    Expect(stageType == StageType::EndlessTower ? !rows.empty() : IsIndex(stageIndex, std::ssize(rows)),
           "a row of its stage table");
    Expect(clearedGB->Get<Image>() != nullptr, "a cleared mark with an image");
    if (!colony)
        return;
    Expect(stageType == StageType::World ||
               (stageType == StageType::HellTower && stageIndex >= PortalManager::kFirstClearableFloor),
           "a colony only on a stage that can be cleared");
    Expect(stageType == StageType::World || colonyRewardResourceType == ColonyRewardResourceType::Gold,
           "only gold from the hell tower's colonies");
    Expect(colonyRewardAmountPerHour > 0 && maxColonyLevel >= 0, "a colony's output and highest level");
}

void PortalStage::OnCreate()
{
    portalManager = &FindComponent<PortalManager>();
}

void PortalStage::InitPortalStageInfo()
{
    ResetPowerText();
    SetPortalStageInfo();
}

void PortalStage::SetPortalStageInfo()
{
    clearedGB->SetActive(cleared);
    selectedGB->SetActive(selected);
}

void PortalStage::ResetPowerText()
{
    // Points into the stage table and is no copy. The popup reads rewards and the entrance fee
    // through it, so it has to be bound before the stage is opened, and again once the endless
    // tower has moved on.
    stageSpawnInfo = &StageInfoManager::instance->StagesOf(stageType).at(BattleIndex());
    stagePowerText->text = FormatWhole(BattleLevel());
}

void PortalStage::ClickStage()
{
    SoundManager::Instance().ClickSound();
    if (stageType == StageType::World)
        portalManager->DeselectAllWorldPortalStage();
    else if (stageType == StageType::Dungeon)
        portalManager->DeselectAllDungeonPortalStage();
    else
        portalManager->DeselectAllHellTowerPortalStage();
    // Comes after the deselection, which could otherwise take this stage's mark away again.
    Select(true);
    portalManager->SetStageTypeIndex(stageType, BattleIndex());
    portalManager->OpenStageInfo(*this);
}

void PortalStage::Select(bool chosen)
{
    selected = chosen;
    selectedGB->SetActive(chosen);
}

void PortalStage::RefreshLock()
{
    // With a gap of 5, say, a player at stage 10 can open levels up to 15.
    const bool open = DataManager::Instance().currentStage + PortalManager::stageUnlockGap >= stageLevel;
    StageMainButton->interactable = open;
    lockedGB->SetActive(!open);
    // Relies on the flag that RefreshClearedMark stores, so that one goes first. On a locked stage
    // the icon stays as it was.
    if (open)
        stagePowerIcon->SetActive(!cleared);
}

void PortalStage::RefreshClearedMark()
{
    cleared = IsCleared();
    clearedGB->SetActive(cleared);
    // With a highest level of 20, the mark is white up to level 19 and gilded from 20.
    if (cleared)
        clearedGB->Require<Image>().color = ColonyLevel() < maxColonyLevel ? Color::White() : kCompleteColony;
}

int PortalStage::BattleIndex() const
{
    if (stageType != StageType::EndlessTower)
        return stageIndex;
    return StageInfoManager::instance->ReturnEndlessStageIndex(DataManager::Instance().endlessCurrentStage);
}

int PortalStage::BattleLevel() const
{
    if (stageType != StageType::EndlessTower)
        return stageLevel;
    return StageInfoManager::ReturnEndlessStageDifficultyLevel(DataManager::Instance().endlessCurrentStage);
}

bool PortalStage::IsCleared() const
{
    const DataManager& data = DataManager::Instance();
    // Each record is indexed only for its own stage type, so a dungeon's index never reaches
    // either list.
    return (stageType == StageType::World && data.portalWorldStageCleared.at(stageIndex)) ||
           (stageType == StageType::HellTower && data.portalHellTowerStageCleared.at(stageIndex));
}

int& PortalStage::ColonyLevel() const
{
    DataManager& data = DataManager::Instance();
    // Any type but World falls to the hell tower's list, hence the restriction to those two. The
    // reference leads into the record itself, so UpgradeColony raises the level there through it.
    return (stageType == StageType::World ? data.worldColonyLevel : data.hellTowerColonyLevel).at(stageIndex);
}

} // namespace qw
