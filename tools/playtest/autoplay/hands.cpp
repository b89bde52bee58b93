/*
 * Moves the automatic player about the lobby and keeps it from acting on a screen that is not
 * ready. Visit remembers the current screen and goes back to the lobby between two windows. Tap
 * touches a button and then calls Settle, which waits out blocking panels and lets Interrupt deal
 * with lessons and notices until nothing more asks for a touch. After something that changes the
 * screen without Visit, such as a battle, FindWayHome has to run so that the remembered screen is
 * right again. A wait for the game that runs out throws.
 */
#include "playtest/autoplay/hands.h"

#include "core/data_manager.h"
#include "lobby/main_manager.h"
#include "platform/ui/hit_test.h"
#include "playtest/lesson.h"
#include "playtest/session.h"
#include "playtest/values.h"

#include <fmt/format.h>

#include <algorithm>

namespace qw {
namespace {

/// Real seconds.
constexpr float kGlance = 0.1f;
constexpr float kPatience = 20;

struct Door {
    std::string_view button;
    /// What the player has to have learnt, and the stage from which the button is there.
    int lesson;
    int stage = 0;
};

/// By `Screen`.
constexpr Door kDoors[] = {
    {"", Lesson::FirstBattle},
    {"ArmoryButton", Lesson::Armory, 1},
    {"TeamEquipPanel/BlacksmithButton", Lesson::Blacksmith, 2},
    {"LabButton", Lesson::Lab, 3},
    {"ClosetButton", Lesson::Closet, 30},
    {"DepotButton", Lesson::Depot, 1},
    {"SpinhouseButton", Lesson::Spinhouse, 22},
    {"ThroneButton", Lesson::Throne, 5},
    {"PortalButton", Lesson::WorldMap, 19},
    {"PlayRewardButton", Lesson::Lab, 3},
};

/// These only tell the player something. The frontmost come first.
constexpr std::string_view kNotices[] = {
    "NewArrowPopup/Confirm", "RewardListPopup/Confirm", "NewBadgePopup/Done",     "ReviewPopup/NoButton",
    "Calendar/Close",        "LevelUpPopup/Close",      "EvolutionPopup/Confirm", "RuneResultPopup/Confirm",
};

/// Each leads a step towards the lobby.
constexpr std::string_view kExits[] = {
    "ResultBackButton", "MarketFrame/Back",   "SmithFrame/Back",    "RuneForge/Back",       "ArmoryFrame/Back",
    "StageInfo/Close",  "PortalFrame/Back",   "ColonyPopup/Close",  "DepotItemPopup/Close", "DepotPanel/Close",
    "LabWindow/Close",  "ClosetWindow/Close", "ThroneWindow/Close", "SpinhousePanel/Close", "PlayGifts/Close",
};

// The order of the paths decides, and a button that is shown but covered is passed over. Null if
// none can be touched.
SceneObject* FirstInReach(std::span<const std::string_view> paths)
{
    for (const std::string_view path : paths)
        if (SceneObject* button = FindShown(path); button && FindTouchPoint(*button))
            return button;
    return nullptr;
}

bool IsBlocked()
{
    const auto& lobby = FindComponent<MainManager>();
    return lobby.blockPanel->IsActive() || lobby.fadeInPanel->IsActive() || lobby.commonAlertPopup->IsActive();
}

} // namespace

bool Hands::IsOpen(Screen screen)
{
    // The table must keep the order of Screen: Lab is 3, and kDoors[3] is the lab's button.
    const Door& door = kDoors[static_cast<size_t>(screen)];
    const DataManager& data = DataManager::Instance();
    return data.tutorialComplete[door.lesson] && data.currentStage >= door.stage;
}

void Hands::Visit(Screen screen)
{
    if (screen_ == screen)
        return;
    // The blacksmith's door is inside the armory. Other screens are reached from the lobby; at
    // first no screen is known, which counts as being away from it.
    if (screen == Screen::Blacksmith)
        Visit(Screen::Armory);
    else if (screen_ != Screen::Lobby)
        FindWayHome();
    if (screen != Screen::Lobby)
        Tap(kDoors[static_cast<size_t>(screen)].button);
    screen_ = screen;
}

void Hands::FindWayHome()
{
    const double deadline = Time::RealNow() + kPatience;
    for (;;) {
        Settle();
        // Exits come before the start button, so a window that leaves that button uncovered is
        // still closed.
        if (SceneObject* exit = FirstInReach(kExits))
            session_.Tap(*exit);
        else if (const SceneObject* start = FindShown("StartButton"); start && FindTouchPoint(*start))
            break;
        if (Time::RealNow() > deadline)
            throw std::runtime_error("there is no way back to the lobby");
    }
    screen_ = Screen::Lobby;
}

void Hands::Tap(SceneObject& object)
{
    // The day may have ended meanwhile, which brings a reward.
    const Handle target = &object;
    // Ends when the target can be touched or nothing is left to deal with. In the second case the
    // tap is still tried.
    while (!FindTouchPoint(*target) && Interrupt()) {
    }
    session_.Tap(*target);
    Settle();
}

void Hands::Tap(std::string_view path)
{
    if (!session_.WaitUntil([&] { return FindShown(path) != nullptr; }, kPatience))
        throw std::runtime_error(fmt::format("{} does not appear", path));
    Tap(*FindShown(path));
}

void Hands::Pause(float seconds)
{
    session_.Wait(seconds);
}

void Hands::Settle()
{
    // A notice that is closed may uncover another or start a fade, so the wait begins again after
    // each.
    do {
        session_.Wait(kGlance);
        if (!session_.WaitUntil([] { return !IsBlocked(); }, kPatience))
            throw std::runtime_error("the screen stays blocked");
    } while (Interrupt());
}

// Attends to whatever asks for a touch, and tells whether anything did.
bool Hands::Interrupt()
{
    if (IsLessonRunning()) {
        FollowLesson(session_);
        return true;
    }
    if (SceneObject* notice = FirstInReach(kNotices)) {
        // Goes to the session directly, because Hands::Tap would settle and so call Interrupt
        // again.
        session_.Tap(*notice);
        return true;
    }
    return false;
}

} // namespace qw
