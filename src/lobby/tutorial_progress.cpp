/*
 * Picks the lesson that is due from the stages won and the lessons already done, starts it, and
 * shows which lobby buildings are open. CheckTutorialStart takes its candidate from DueLesson,
 * clears the panels before the lesson starts, and ends with ResetTutorialLock. Both the choice and
 * the locks are worked out afresh from the progress in DataManager, which this code reads but does
 * not mark.
 */
#include "battle/game_manager.h"
#include "core/data_manager.h"
#include "core/game_services_manager.h"
#include "facilities/depot_manager.h"
#include "facilities/portal_manager.h"
#include "lobby/main_manager.h"
#include "lobby/play_reward_manager.h"
#include "lobby/tutorial_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "tables/stage_info_manager.h"
#include "tables/ui_reference.h"

namespace qw {
namespace {

/// Stages won before the two reward buttons show.
constexpr int kStagesForGifts = 3;
constexpr int kStagesForGoldReward = 5;

/// Pays for the level-up that the blacksmith's lesson asks for.
constexpr float kBlacksmithGold = 4000;

/// In the order in which the archers join.
constexpr std::array kArcherLessons{Lesson::SecondArcher, Lesson::WorldMap, Lesson::FacilityLab, Lesson::FifthArcher};

} // namespace

// Returns the first row that is not done and whose stage count is reached, or kNone. Row order
// decides, not the size of the count: with 30 stages won and both pending, Closet is taught before
// TenthStage, which needs only 10. Armory cannot come before Depot, as both need one win until
// Depot is done and Depot stands first.
int TutorialManager::DueLesson()
{
    const DataManager& data = DataManager::Instance();
    // Turns the stage level at which an archer joins into stages won: an entry of 5 makes the
    // lesson due from 4 wins.
    const auto withArcher = [](int nth) { return StageInfoManager::instance->getNewArcherStageLevel[nth] - 1; };
    // A lesson, and the stages that must be won first. Of several that are due, the earliest here is taught.
    const std::pair<int, int> syllabus[] = {
        {Lesson::FirstBattle, 0},
        {Lesson::Depot, 1},
        {Lesson::Armory, data.tutorialComplete[Lesson::Depot] ? 0 : 1},
        {Lesson::Blacksmith, 2},
        {Lesson::Lab, 3},
        {Lesson::SecondArcher, withArcher(0)},
        {Lesson::Throne, 5},
        {Lesson::WorldMap, withArcher(1)},
        {Lesson::TowerLab, 21},
        {Lesson::Spinhouse, 22},
        {Lesson::Dungeons, 24},
        {Lesson::Closet, 30},
        {Lesson::FacilityLab, withArcher(2)},
        {Lesson::FifthArcher, withArcher(3)},
        {Lesson::HellTower, 99},
        {Lesson::TenthStage, 10},
    };
    for (const auto& [lesson, stagesWon] : syllabus)
        if (!data.tutorialComplete[lesson] && data.currentStage >= stagesWon)
            return lesson;
    return kNone;
}

void TutorialManager::CheckTutorialStart()
{
    // Asked for at every check until the service confirms it, not only before the hell tower's lesson.
    GameServicesManager::instance->CheckDueAchievements();
    // A running lesson is not interrupted; the due one is found again at a later check.
    if (const int lesson = DueLesson(); lesson != kNone && !IsRunning()) {
        if (std::ranges::count(kArcherLessons, lesson) > 0)
            mainManager->gameManager->GetArcherCheck();
        // Lessons begin in the courtyard, but a battle that was chosen on a map returns to that map.
        mainManager->DeactiveEveryPanel(false);
        mainManager->OpenLobbyPanel();
        StartTutorial(lesson, false);
        // Tops both keys up to their maximum without taking any away: with a maximum of 5, a count
        // of 2 becomes 5 and a count of 8 stays 8.
        if (lesson == Lesson::Dungeons) {
            DataManager& data = DataManager::Instance();
            data.currentSlimeKey = std::max(data.currentSlimeKey, PortalManager::maxSlimeKey);
            data.currentDungeonKey = std::max(data.currentDungeonKey, PortalManager::maxDungeonKey);
        }
    }
    // Comes last, and also when no lesson starts, so that the locks reflect whatever the start has
    // changed.
    ResetTutorialLock();
}

// Keeps no record of having paid, so calling it once per lesson is up to the caller. Other lessons
// grant nothing.
void TutorialManager::GrantFor(int lesson)
{
    if (lesson == Lesson::Armory) {
        mainManager->GetArrow(DepotManager::kTutorialArrow);
    } else if (lesson == Lesson::Blacksmith) {
        mainManager->GetItem(Item::Slime0, 1);
        mainManager->GetItem(Item::Gold, kBlacksmithGold);
    }
}

// Sets each state outright from the saved progress instead of toggling it, so it can be called
// again at any time.
void TutorialManager::ResetTutorialLock()
{
    const DataManager& data = DataManager::Instance();
    const auto& done = data.tutorialComplete;
    const int stagesWon = data.currentStage;

    const auto setOpen = [](const Handle<SceneObject>& building, const Handle<SceneObject>& cover, bool open) {
        building->SetActive(open);
        cover->SetActive(!open);
    };
    // The depot needs a first win as well as its lesson flag; the other buildings hang on one flag
    // each.
    setOpen(depot, depotLock, done[Lesson::Skills] && stagesWon > 0);
    setOpen(armory, armoryLock, done[Lesson::Armory]);
    setOpen(lab, labLock, done[Lesson::Lab]);
    setOpen(throne, throneLock, done[Lesson::Throne]);
    setOpen(spinhouse, spinhouseLock, done[Lesson::Spinhouse]);
    setOpen(portal, portalLock, done[Lesson::WorldMap]);
    setOpen(closet, closetLock, done[Lesson::Closet]);
    depotTimer->SetActive(done[Lesson::WorldMap]);
    SetBlacksmithOpen(done[Lesson::Blacksmith]);

    settingButtonGB_main->SetActive(stagesWon > 0);
    settingButtonGB_ingame->SetActive(stagesWon > 0);
    // Hidden whatever the progress, so an overlay shown earlier does not outlast this call.
    tutorial3InventoryArrowSlotButtonGB->SetActive(false);
    tutorial4InventoryArrowSlotButtonGB->SetActive(false);

    playRewardButtonGB->SetActive(stagesWon >= kStagesForGifts);
    goldRewardButtonGB->SetActive(stagesWon >= kStagesForGoldReward);
    mainManager->playRewardManager->PlayRewardTimer(data.sumOfPlayTime);
    mainManager->playRewardManager->GoldRewardTimer();
}

// Opens the button before its lesson flag is looked at. The next ResetTutorialLock sets it from
// that flag again.
void TutorialManager::ActivateBlacksmithButton()
{
    SetBlacksmithOpen(true);
}

// Changes the press and the picture together, so that the button never looks open while it refuses
// a press.
void TutorialManager::SetBlacksmithOpen(bool open)
{
    blacksmithButton->interactable = open;
    blacksmithButtonImage->sprite = open ? UIReference::instance->Btn_Basic : UIReference::instance->Btn_Basic_Disabled;
}

} // namespace qw
