/*
 * Runs the portal's three maps and the resource bar above them. The map buttons all go through
 * `SwitchMap`, which shows one map, refreshes its stages and then picks the resources to display;
 * `currentMapIndex` remembers which map is open. `Validate` and `ClampLevels` keep the player's
 * record in step with the stage buttons, which are matched to it by position.
 */
#include "facilities/portal_manager.h"

#include "core/data_manager.h"
#include "core/save_manager.h"
#include "core/sound_manager.h"
#include "core/time_manager.h"
#include "facilities/portal_stage.h"
#include "lobby/main_manager.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "tables/translation.h"
#include "tables/validation.h"

#include <fmt/format.h>

#include <cmath>

namespace qw {
namespace {

/// By `leftButton`.
constexpr std::array kMapLessons{Lesson::Dungeons, Lesson::HellTower};

void Deselect(const PortalManager::Stages& stages)
{
    for (const auto& stage : stages)
        stage->Select(false);
}

// Brings a map's buttons up to date with the player's progress and leaves none selected. The
// endless tower is passed over when locks are refreshed.
void Refresh(const PortalManager::Stages& stages)
{
    for (const auto& stage : stages) {
        stage->RefreshClearedMark();
        if (stage->stageType != StageType::EndlessTower)
            stage->RefreshLock();
    }
    Deselect(stages);
}

/// Keys and their cap, and below the cap the time to the next one.
std::string KeyText(int keys, int cap)
{
    std::string stock = fmt::format("{}/{}", keys, cap);
    if (keys >= cap)
        return stock;
    const float period = TimeManager::Instance().addKeyNeedSeconds;
    // The timer follows the total play time, not the moment a key was spent. With a period of 1800
    // seconds and 3700 played, 100 have passed and 1700 are left, shown as 28:20. The period must
    // not be 0.
    const float left = period - std::fmod(DataManager::Instance().sumOfPlayTime, period);
    return fmt::format("{} [{:02}:{:02}]", stock, TimeManager::ReturnLeftMinutes(left),
                       TimeManager::ReturnLeftSeconds(left));
}

} // namespace

QW_DESCRIBE(PortalManager)
{
    QW_FIELDS(worldMap, dungeonMap, hellTowerMap, worldMap_PortalStages, dungeonMap_PortalStages,
              hellTowerMap_PortalStages, mapButtonIndicator, worldRect, dungeonRect, HellTowerRect, offset);
    QW_FIELDS(goldIconGB, rubyIconGB, crystalIconGB, slimekeyIconGB, dungeonkeyIconGB, skeletonkeyIconGB);
    QW_FIELDS(portal_energyText, goldText, rubyText, crystalText, slimekeyText, dungeonkeyText, skeletonkeyText);
    QW_FIELDS(leftButton, leftButtonLockImage, leftButtonText, backButtonText);
    QW_STATE(currentMapIndex);
    QW_OPERATIONS(InitPortalPanel, ClickWorldButton, ClickDungeonButton, ClickHellTowerButton, ClickBackToMainButton,
                  DeactiveAllMap, ShowOnlyNeedResources);
    QW_OPERATIONS(SetWorldPortalStages, SetDungeonPortalStages, SetHellTowerPortalStages, DeselectAllWorldPortalStage,
                  DeselectAllDungeonPortalStage, DeselectAllHellTowerPortalStage);
    QW_OPERATIONS(ResetResourceText, ResetPortalEnergyText, SetLeftButtonTutorial, SetExtraText);
    DescribeStageInfoPopup(type);
}

// Checks what the other methods take for granted: as many flags and levels as buttons, and buttons
// in the order of their stage indexes. Dungeons are left out of these checks.
void PortalManager::Validate() const
{
    const DataManager& data = FindComponent<DataManager>();
    const auto expectEntries = [](const Stages& stages, const Flags& cleared, const std::vector<int>& levels) {
        Expect(cleared.size() == stages.size() && levels.size() == stages.size(),
               "a clear flag and a colony level in the player record for every button of a map");
    };
    expectEntries(worldMap_PortalStages, data.portalWorldStageCleared, data.worldColonyLevel);
    expectEntries(hellTowerMap_PortalStages, data.portalHellTowerStageCleared, data.hellTowerColonyLevel);
    Expect(hellTowerMap_PortalStages.size() == kEndlessTowerButton + 1, "36 floors and the endless tower");

    ValidateRows("worldMap_PortalStages", worldMap_PortalStages, [](const auto& stage, int position) {
        Expect(stage->stageType == StageType::World && stage->stageIndex == position, "the world stages in order");
    });
    ValidateRows("hellTowerMap_PortalStages", hellTowerMap_PortalStages, [](const auto& stage, int position) {
        // The endless tower shares the hell tower's list and is told apart by its position alone,
        // so a floor added to the list has to move `kEndlessTowerButton` as well.
        const StageType type = position == kEndlessTowerButton ? StageType::EndlessTower : StageType::HellTower;
        Expect(stage->stageType == type && stage->stageIndex == position,
               "the floors in order, then the endless tower");
    });
}

void PortalManager::OnCreate()
{
    mainManager = &FindComponent<MainManager>();
}

bool PortalManager::ClampLevels(PlayerRecord& record) const
{
    bool changed = false;
    const auto clamp = [&](const Stages& stages, std::vector<int>& levels) {
        // Stops at the shorter list, so a record with fewer levels than there are stages is not
        // read past its end.
        for (size_t i = 0; i < std::min(stages.size(), levels.size()); ++i) {
            // Has to be noted before the level is cut. A level of 12 with a highest of 10 sets
            // `changed` and becomes 10; compared afterwards, it would never seem too high.
            changed |= levels[i] > stages[i]->maxColonyLevel;
            levels[i] = std::min(levels[i], stages[i]->maxColonyLevel);
        }
    };
    clamp(worldMap_PortalStages, record.worldColonyLevel);
    clamp(hellTowerMap_PortalStages, record.hellTowerColonyLevel);
    return changed;
}

void PortalManager::InitPortalPanel()
{
    // Forgets the last map, so that `SwitchMap` doesn't take the world for already open and return
    // before refreshing it.
    currentMapIndex = kNone;
    ClickWorldButton();
    CloseStageInfoPopup();
    ResetResourceText();
    SetLeftButtonTutorial();
    SetExtraText();
}

void PortalManager::ClickWorldButton()
{
    SwitchMap(WorldMap, *worldMap, &PortalManager::SetWorldPortalStages);
}

void PortalManager::ClickDungeonButton()
{
    SwitchMap(DungeonMap, *dungeonMap, &PortalManager::SetDungeonPortalStages);
}

void PortalManager::ClickHellTowerButton()
{
    SwitchMap(HellTowerMap, *hellTowerMap, &PortalManager::SetHellTowerPortalStages);
}

// `root` and `refresh` must belong to `map`. The refresh runs on each switch, so progress made
// since the map was last open shows up.
void PortalManager::SwitchMap(Map map, SceneObject& root, void (PortalManager::*refresh)())
{
    SoundManager::Instance().ClickSound();
    // Tapping the open map's button only clicks: there is no fade, and an open stage popup stays.
    if (currentMapIndex == map)
        return;
    currentMapIndex = map;
    mainManager->FadeOutPanel("");
    // Everything is hidden first, so whichever map was open before needs no mention here.
    DeactiveAllMap();
    root.SetActive(true);
    mapButtonIndicator[map]->SetActive(true);
    CloseStageInfoPopup();
    (this->*refresh)();
    // Must come after the new map has been activated, because it goes by which map is active and
    // not by `currentMapIndex`.
    ShowOnlyNeedResources();
}

void PortalManager::ClickBackToMainButton()
{
    mainManager->FadeOutPanel("");
    mainManager->ClickGotoLobbyButton();
    SaveManager::Instance().SaveData();
}

void PortalManager::DeactiveAllMap()
{
    for (const auto& root : {worldMap, dungeonMap, hellTowerMap})
        root->SetActive(false);
    for (const auto& indicator : mapButtonIndicator)
        indicator->SetActive(false);
}

void PortalManager::ShowOnlyNeedResources()
{
    // At most one of these three is true: the world goes before the dungeons, and they go before
    // the tower.
    const bool world = worldMap->IsActiveSelf();
    const bool dungeons = !world && dungeonMap->IsActiveSelf();
    const bool tower = !world && !dungeons && hellTowerMap->IsActiveSelf();
    // With no map open, the bar stays as it was.
    if (!world && !dungeons && !tower)
        return;
    // Gold is shown for the world and the tower, rubies and crystals for the world alone, and each
    // kind of key only on the map it belongs to.
    goldIconGB->SetActive(world || tower);
    rubyIconGB->SetActive(world);
    crystalIconGB->SetActive(world);
    slimekeyIconGB->SetActive(dungeons);
    dungeonkeyIconGB->SetActive(dungeons);
    skeletonkeyIconGB->SetActive(tower);
}

void PortalManager::SetWorldPortalStages()
{
    Refresh(worldMap_PortalStages);
}

void PortalManager::SetDungeonPortalStages()
{
    Refresh(dungeonMap_PortalStages);
}

void PortalManager::SetHellTowerPortalStages()
{
    Refresh(hellTowerMap_PortalStages);
}

void PortalManager::DeselectAllWorldPortalStage()
{
    Deselect(worldMap_PortalStages);
}

void PortalManager::DeselectAllDungeonPortalStage()
{
    Deselect(dungeonMap_PortalStages);
}

void PortalManager::DeselectAllHellTowerPortalStage()
{
    Deselect(hellTowerMap_PortalStages);
}

void PortalManager::ResetResourceText()
{
    const DataManager& data = DataManager::Instance();
    // Balances can hold fractions. Rounding down keeps the bar from promising more than there is:
    // 99.9 gold reads as 99.
    goldText->text = FormatWhole(std::floor(data.currentGold));
    rubyText->text = FormatWhole(std::floor(data.currentRuby));
    crystalText->text = FormatWhole(std::floor(data.currentCrystal));
    slimekeyText->text = KeyText(data.currentSlimeKey, maxSlimeKey);
    dungeonkeyText->text = KeyText(data.currentDungeonKey, maxDungeonKey);
    // Skeleton keys are shown as a plain number, without the cap and timer of the other two.
    skeletonkeyText->text = FormatWhole(data.currentSkeletonKey);
    ResetPortalEnergyText();
}

void PortalManager::ResetPortalEnergyText()
{
    mainManager->ResetEnergyText(*portal_energyText);
}

void PortalManager::SetLeftButtonTutorial()
{
    // Buttons, lock images and `kMapLessons` share one order: 0 is the dungeons, 1 the hell tower.
    // The world has no lesson to wait for.
    for (size_t i = 0; i < leftButton.size(); ++i) {
        const bool taught = DataManager::Instance().tutorialComplete[kMapLessons[i]];
        leftButton[i]->interactable = taught;
        leftButtonLockImage[i]->SetActive(!taught);
    }
}

void PortalManager::SetExtraText()
{
    backButtonText->text = Tr(LobbyText::Portal);
    // Labels are indexed by `Map` and so include the world, unlike `leftButton`, where 0 already
    // means the dungeons.
    for (int map = 0; map < MapCount; ++map)
        leftButtonText[map]->text = Tr(PortalText(map));
}

} // namespace qw
