// Every control that a finger can work, on every screen and popup, answers its press with motion and a sound.

#include "platform/audio/silent_output.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_tree.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/pointer_trigger.h"
#include "platform/ui/text_input.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "playtest/values.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <regex>
#include <set>
#include <sstream>

namespace qw {
namespace {

// A player who can afford and open everything.
constexpr std::string_view kRichPlayer = R"(
set DataManager.currentStage 99
set DataManager.currentEnergy 21
set DataManager.currentGold 4000000
set DataManager.currentCrystal 40000
set DataManager.currentRuby 9000
set DataManager.currentHaveScrollCount 20
set DataManager.currentGoldOre 7
set DataManager.slimeArrowExpItem 1*6
set DataManager.arrowEvolutionFuser 1*5
set DataManager.arrowBox 6*4
set pref:KexoCouponCount 9000
call MainManager.GetItem 8 1
call MainManager.GetItem 12 1
call ArrowInfoManager.AddNewArrow 85 20 3000 3 8
call MainManager.GetRune 0 5 2
call MainManager.GetRune 0 1 2
call MainManager.GetRune 0 2 2
call MainManager.GetRune 0 3 2
call MainManager.GetRune 2 8 4
call KexoAchievementIcon.Init
)";

// A screen runs under the test whose parameter equals its area, so an area that
// INSTANTIATE_TEST_SUITE_P does not list is never opened. The name is used in messages, and the
// name "title" also keeps Walk::Open from leaving the title.
struct Screen {
    std::string_view area;
    std::string_view name;
    std::string_view way; ///< Script lines from the lobby of the rich player.
};

// The screens and popups, each with the way to it from the lobby.
constexpr Screen kScreens[] = {
    {"Lobby", "title", ""},
    {"Lobby", "lobby", ""},
    {"Lobby", "options", "tap OptionButton"},
    {"Lobby", "gift code", "tap OptionButton\ntap GiftCodeButton"},
    {"Lobby", "cloud", "call MainManager.OpenCloudPopup"},
    {"Lobby", "review", "call MainManager.OpenReviewPopup"},
    {"Lobby", "short of resources", "call MainManager.OpenNotEnoughResourcePopup"},
    {"Lobby", "reward list", "call MainManager.OpenCommonItemOpenResultPopup 4 120"},
    {"Lobby", "new arrow", "call MainManager.OpenGetNewArrowPopup 85"},
    {"Edition", "badges", "tap AchievementIcon"},
    {"Edition", "allies", "tap AlliesButton"},
    {"Edition", "events", "tap EventsButton"},
    {"Edition", "news", "tap EventsButton\ntap NewsTab"},
    {"Edition", "lucky draw", "tap LuckyDrawButton"},
    {"Edition", "few fragments", "tap LuckyDrawButton\ntap RemoveAdsButton"},
    {"Edition", "one card", "tap LuckyDrawButton\ntap DrawOneButton\nwait 1.2"},
    {"Edition", "one card claimed", "tap LuckyDrawButton\ntap DrawOneButton\nwait 1.2\ntap One/Claim\nwait 1.2"},
    {"Edition", "ten cards", "tap LuckyDrawButton\ntap DrawTenButton\nwait 1.2"},
    {"Edition", "ten cards doubled", "tap LuckyDrawButton\ntap DrawTenButton\nwait 1.2\ntap Ten/Double\nwait 1.2"},
    {"Armory", "armory", "tap ArmoryButton"},
    {"Armory", "armory arrow", "tap ArmoryButton\ntap ArrowInventory/Arrow1"},
    {"Armory", "arrow info", "tap ArmoryButton\ntap ArrowInventory/Arrow1\ntap TeamEquipPanel/InfoButton"},
    {"Armory", "equip mode", "tap ArmoryButton\ntap ArrowInventory/Arrow1\ntap TeamEquipPanel/EquipButton"},
    {"Armory", "rune storage", "tap ArmoryButton\ntap Socket0/Empty\nwait 1.2"},
    {"Armory", "stored rune",
     "tap ArmoryButton\ntap ArrowInventory/Arrow1\ntap TeamEquipPanel/EquipButton\ntap ArcherTower/Post2\ntap "
     "Socket0/Empty\nwait 1.2\ntap Rune1"},
    {"Armory", "socketed rune",
     "tap ArmoryButton\ntap ArrowInventory/Arrow1\ntap TeamEquipPanel/EquipButton\ntap ArcherTower/Post2\ntap "
     "Socket0/Empty\nwait 1.2\ntap Rune1\ntap StoredRunePopup/EquipRune\nwait 1\n"
     "tap Socket0/Stone"},
    {"Armory", "rune forge",
     "tap ArmoryButton\ntap ArrowInventory/Arrow1\ntap TeamEquipPanel/EquipButton\ntap ArcherTower/Post2\ntap "
     "Socket0/Empty\nwait 1.2\ntap Rune1\ntap StoredRunePopup/EquipRune\nwait 1\n"
     "tap Socket0/Stone\ntap SocketedRunePopup/UpgradeRune"},
    {"Armory", "forge spare",
     "tap ArmoryButton\ntap ArrowInventory/Arrow1\ntap TeamEquipPanel/EquipButton\ntap ArcherTower/Post2\ntap "
     "Socket0/Empty\nwait 1.2\ntap Rune1\ntap StoredRunePopup/EquipRune\nwait 1\n"
     "tap Socket0/Stone\ntap SocketedRunePopup/UpgradeRune\nwait 1.2\ntap Rune0"},
    {"Armory", "forge result",
     "tap ArmoryButton\ntap ArrowInventory/Arrow1\ntap TeamEquipPanel/EquipButton\ntap ArcherTower/Post2\ntap "
     "Socket0/Empty\nwait 1.2\ntap Rune1\ntap StoredRunePopup/EquipRune\nwait 1\n"
     "tap Socket0/Stone\ntap SocketedRunePopup/UpgradeRune\nwait 1.2\ntap Rune0\ntap SelectRune\n"
     "tap Rune2\ntap SelectRune\ntap Rune3\ntap SelectRune\ntap RuneForge/UpgradeButton\nwait 2"},
    {"Armory", "transform",
     "tap ArmoryButton\ntap ArrowInventory/Arrow1\ntap TeamEquipPanel/EquipButton\ntap ArcherTower/Post2\ntap "
     "Socket0/Empty\nwait 1.2\ntap Rune1\ntap StoredRunePopup/EquipRune\nwait 1\n"
     "tap Socket0/Stone\ntap SocketedRunePopup/UpgradeRune\nwait 1.2\ntap ForgeTab1"},
    {"Armory", "transformed",
     "tap ArmoryButton\ntap ArrowInventory/Arrow1\ntap TeamEquipPanel/EquipButton\ntap ArcherTower/Post2\ntap "
     "Socket0/Empty\nwait 1.2\ntap Rune1\ntap StoredRunePopup/EquipRune\nwait 1\n"
     "tap Socket0/Stone\ntap SocketedRunePopup/UpgradeRune\nwait 1.2\ntap ForgeTab1\n"
     "tap TransformButton\nwait 2"},
    {"Smithy", "smith levels", "tap ArmoryButton\ntap BlacksmithButton\ntap ArrowInventory/Arrow1"},
    {"Smithy", "smith perks", "tap ArmoryButton\ntap BlacksmithButton\ntap ArrowInventory/Arrow1\ntap SmithTab1"},
    {"Smithy", "smith perk",
     "tap ArmoryButton\ntap BlacksmithButton\ntap ArrowInventory/Arrow1\ntap SmithTab1\ntap PerkPage/Perk2"},
    {"Smithy", "smith evolution", "tap ArmoryButton\ntap BlacksmithButton\ntap ArrowInventory/Arrow1\ntap SmithTab2"},
    {"Smithy", "smith skill", "tap ArmoryButton\ntap BlacksmithButton\ntap ArrowInventory/Arrow1\ntap SmithTab3"},
    {"Smithy", "smith feeding",
     "tap ArmoryButton\ntap BlacksmithButton\ntap MainSlot\ntap ArrowInventory/Arrow0\ntap ArrowInventory/Slime5"},
    {"Smithy", "smith level up",
     "tap ArmoryButton\ntap BlacksmithButton\ntap MainSlot\ntap ArrowInventory/Arrow0\ntap ArrowInventory/Slime5\n"
     "tap LevelPage/UpgradeButton\nwait 2"},
    {"Smithy", "smith evolved",
     "tap ArmoryButton\ntap BlacksmithButton\ntap ArrowInventory/Arrow1\ntap SmithTab2\n"
     "call BlackSmithManager.SetEvolutionResultPopup 21 37\ncall BlackSmithManager.OpenUpgradeResultPopup"},
    {"Facilities", "lab", "tap LabButton"},
    {"Facilities", "lab facilities", "tap LabButton\ntap FacilityTab"},
    {"Facilities", "lab chemicals", "tap LabButton\ntap ChemicalTab"},
    {"Facilities", "lab specials", "tap LabButton\ntap SpecialTab"},
    {"Facilities", "closet", "tap ClosetButton"},
    {"Facilities", "closet bows", "tap ClosetButton\ntap BowsTab"},
    {"Facilities", "throne", "tap ThroneButton"},
    {"Facilities", "throne daily", "tap ThroneButton\ntap DailyTab"},
    {"Facilities", "throne weekly", "tap ThroneButton\ntap WeeklyTab"},
    {"Facilities", "throne monthly", "tap ThroneButton\ntap MonthlyTab"},
    {"Facilities", "spinhouse", "tap SpinhouseButton"},
    {"Facilities", "depot", "tap DepotButton"},
    {"Facilities", "colony", "tap DepotButton\ntap ColonyBox"},
    {"Facilities", "depot item", "tap DepotButton\ntap DepotItem45"},
    {"Maps", "world map", "tap PortalButton"},
    {"Maps", "world stage", "tap PortalButton\ntap World3"},
    {"Maps", "dungeons", "tap PortalButton\ntap DungeonTab"},
    {"Maps", "dungeon", "tap PortalButton\ntap DungeonTab\ntap Dungeon6"},
    {"Maps", "hell tower", "tap PortalButton\ntap HellTowerTab"},
    {"Maps", "floor", "tap PortalButton\ntap HellTowerTab\ntap Floor0"},
    {"Maps", "endless", "tap PortalButton\ntap HellTowerTab\ntap EndlessTower"},
    {"Market", "market", "tap MarketButton"},
    {"Market", "market packs", "tap MarketButton\ntap MarketTab0"},
    {"Market", "market rubies", "tap MarketButton\ntap MarketTab2"},
    {"Market", "ruby goods", "tap MarketButton\ntap MarketTab2\ntap Rubies0"},
    {"Market", "market bundles", "tap MarketButton\ntap MarketTab1"},
    {"Market", "bundle goods", "tap MarketButton\ntap MarketTab1\ntap Bundle0"},
    {"Market", "market supplies", "tap MarketButton\ntap MarketTab3"},
    {"Market", "supply goods", "tap MarketButton\ntap MarketTab3\ntap Supply9"},
    {"Market", "black market", "tap MarketButton\ntap MarketTab4"},
    {"Market", "exchange", "tap MarketButton\ntap MarketTab4\ntap ExchangeButton"},
    {"Market", "pack 2", "tap MarketButton\ntap MarketTab0\ntap PackTab2"},
    {"Market", "pack 3", "tap MarketButton\ntap MarketTab0\ntap PackTab3"},
    {"Market", "pack 4", "tap MarketButton\ntap MarketTab0\ntap PackTab4"},
    {"Market", "pack bought", "tap MarketButton\ntap MarketTab0\ntap PackTab1\ntap BuyPackButton\nwait 4"},
    {"Market", "pack calendar",
     "tap MarketButton\ntap MarketTab0\ntap PackTab1\ntap BuyPackButton\nwait 4\ntap PackPage/CalendarButton"},
    {"Rewards", "play rewards", "tap PlayRewardButton"},
    {"Rewards", "gold reward", "tap GoldRewardButton"},
    {"Rewards", "daily calendar", "away 86400"},
    {"Battle", "battle",
     "set DataManager.currentStage 10\ncall MainManager.ClickBasicStageStartButton\nwait 5\n"
     "set GameManager.currentManaCount 1000"},
    {"Battle", "pause", "set DataManager.currentStage 10\ncall MainManager.ClickBasicStageStartButton\nwait 5\nback"},
    {"Battle", "victory",
     "tap StartButton\nwait 5\ncall GameManager.Win\nwait 5\n"
     "call MainManager.CloseGetNewArrowResultPopup"},
    {"Battle", "victory board",
     "tap StartButton\nwait 5\ncall GameManager.Win\nwait 5\n"
     "call MainManager.CloseGetNewArrowResultPopup\ntap NewBadgePopup/Done"},
    {"Battle", "defeat",
     "set DataManager.currentStage 10\ncall MainManager.ClickBasicStageStartButton\nwait 2\n"
     "call GameManager.Lose 0.5\nuntil shown:ResultBackButton == true 10\nwait 3"},
};

// Controls that rightly stay still or make no sound, by the end of their path, and why.
struct Exception {
    // Compared with the end of a control's path. The leading slash in "/Dimmer" makes the whole
    // last name match, so a control called BackDimmer would not be excused.
    std::string_view path;
    // Excused separately: the dimmer may stay still but must be heard.
    bool still, silent;
    std::string_view why;
};
constexpr Exception kExceptions[] = {
    {"TitleUI/GameStartButton", true, true, "the title's backdrop: a touch anywhere goes on, and the lobby answers"},
    {"/Dimmer", true, false, "the shade around a popup: sinking it would bare a strip of the screen; the popup closes"},
};

// A finger on the screen for the whole walk, with the game started afresh whenever a screen is wanted again.
class Walk {
public:
    // Starts a new game and plays the way to the screen, then records what can be tapped there for
    // Fresh to compare with. Keeps the address of the screen, which must outlive the walk; the
    // entries of kScreens do. References to objects of the session before are dead afterwards.
    void Open(const Screen& screen)
    {
        // Ends the old game first: the assignment below builds the new session before it lets go
        // of the old one, and two would be alive at once.
        session_.reset();
        session_ = std::make_unique<Session>(Session::Options{});
        screen_ = &screen;
        // The title is shown before the lobby is entered, so neither the player's riches nor a way
        // apply to it.
        if (screen.name != "title") {
            session_->SkipTutorial();
            session_->EnterLobby();
            Play(kRichPlayer);
            // Each step waits for what it opens to settle.
            std::istringstream way{std::string(screen.way)};
            // "tap OptionButton" and "tap GiftCodeButton" run as tap, wait 1.2, tap, wait 1.2. A
            // wait of the way's own, such as "wait 4", comes on top.
            for (std::string line; std::getline(way, line);)
                Play(line + "\nwait 1.2");
        }
        // Settles the title and a lobby with an empty way, which had no step to wait after.
        session_->Wait(1.2f);
        shown_ = Listing();
    }

    /// What can be tapped now, by path.
    static std::vector<std::string> Listing()
    {
        std::vector<std::string> paths;
        for (const SceneObject* object : ListTappable())
            paths.push_back(object->Path());
        return paths;
    }

    const std::vector<std::string>& Shown() const { return shown_; }

    /// The control, on its screen as it was first shown. Opens the screen again if a press before has changed it.
    SceneObject& Fresh(const std::string& path)
    {
        // Paths and their order decide. A press that only spends gold leaves the same list, and
        // the walk goes on in the same game; one that adds or removes controls costs a restart.
        // Needs an Open before it, and the reference holds until the next one.
        if (Listing() != shown_)
            Open(*screen_);
        return ObjectAt(path);
    }

    Session& Game() { return *session_; }

private:
    void Play(std::string_view lines)
    {
        std::istringstream script{std::string(lines)};
        // What the script prints is dropped; only its effect on the session counts.
        std::ostringstream printed;
        RunScript(*session_, script, std::string(screen_->name), printed);
    }

    std::unique_ptr<Session> session_;
    const Screen* screen_ = nullptr;
    std::vector<std::string> shown_;
};

// The active objects of the whole scene, by path: what a touch that moves nothing may change instead.
void CollectActive(const SceneObject& object, std::set<std::string>& active)
{
    for (const SceneObject* child : object.Children()) {
        // The children of an inactive object are not visited, so switching a popup off takes its
        // whole branch of paths out of the set.
        if (child->IsActive()) {
            active.insert(child->Path());
            CollectActive(*child, active);
        }
    }
}

std::set<std::string> ActiveObjects()
{
    std::set<std::string> active;
    CollectActive(World::Current().Tree().Root(), active);
    return active;
}

// What is in one set and not the other.
std::set<std::string> Changes(const std::set<std::string>& before, const std::set<std::string>& after)
{
    std::set<std::string> changes;
    // Needs both ranges sorted, which std::set guarantees. Before {A, B} and after {B, C} gives
    // {A, C}.
    std::ranges::set_symmetric_difference(before, after, std::inserter(changes, changes.end()));
    return changes;
}

// Whether the control's own touch target sinks or scales it now.
bool Sinks(const SceneObject& control)
{
    Look look;
    for (const auto& component : control.Components())
        if (component->IsLive() && component->Type().IsA(Touchable::StaticType()))
            static_cast<const Touchable&>(*component).Affect(look);
    // Counts from a shift of one pixel or a change of 0.01 in an axis, so a tiny difference does
    // not pass for motion: a scale of 0.95 changes an axis of length 1 by 0.05 and counts, one of
    // 0.995 changes it by 0.005 and does not.
    const Affine still;
    return glm::distance(look.warp.origin, still.origin) * kPixelsPerUnit >= 1.0f ||
           glm::distance(look.warp.x, still.x) >= 0.01f || glm::distance(look.warp.y, still.y) >= 0.01f;
}

// Frames that the finger stays down after the frame of the press; a drag is spread evenly over
// them.
constexpr int kDragFrames = 8;
// Frames that run on after the finger lifts, in which a sound may still come.
constexpr int kAnswerFrames = 6;

// What a press brought about. Clips that also played in the idle window before it are left out of
// `heard`.
struct Answer {
    bool moved = false;
    std::vector<std::string> heard;
};

// The clips played over the frames of a press, and what came and went meanwhile. A battle goes on by itself, so the
// press is measured against as many frames just before it, untouched.
struct Window {
    // A clip heard here no longer proves an answer, even if the press plays it too.
    std::set<std::string> clips;
    std::set<std::string> changes;
};

// Runs as many frames as Press does, 1 + 8 + 6 = 15, and takes its measurements at the same
// points, so that what the game does by itself can be taken off. The two must be changed together.
Window Idle(Session& game, bool watchObjects)
{
    SilentOutput& audio = World::Current().Use<SilentOutput>();
    // Drops the sounds from before, which would otherwise be taken for the game's own.
    audio.oneShots.clear();
    Window idle;
    const std::set<std::string> before = watchObjects ? ActiveObjects() : std::set<std::string>{};
    for (int frame = 0; frame < kDragFrames + 1; ++frame)
        game.RunFrame();
    // Compared after nine frames, not fifteen, because Press compares while the finger is still
    // down.
    if (watchObjects)
        idle.changes = Changes(before, ActiveObjects());
    for (int frame = 0; frame < kAnswerFrames; ++frame)
        game.RunFrame();
    for (const SilentOutput::OneShot& shot : audio.oneShots)
        idle.clips.insert(shot.clip);
    return idle;
}

// A tap on the control, or a drag from it to the middle of the screen if it only takes drags.
Answer Press(Session& game, SceneObject& control)
{
    const PointerTrigger* trigger = control.Get<PointerTrigger>();
    const bool drags = trigger && !trigger->TakesPresses();
    const TextInput* field = control.Get<TextInput>();
    // A button has to sink or scale itself, so the objects of the scene are not even compared for
    // it; for other controls, anything that appears or goes counts as motion too.
    const bool isButton = control.Get<Button>();
    const Window idle = Idle(game, !isButton);

    SilentOutput& audio = World::Current().Use<SilentOutput>();
    // Looked up only after the idle frames, in which the control may have moved.
    const Vec2 point = *FindTouchPoint(control);
    const std::set<std::string> before = isButton ? std::set<std::string>{} : ActiveObjects();
    // Idle has left its own sounds in the list.
    audio.oneShots.clear();
    Answer answer;
    Input::Current().Press(0, point);
    game.RunFrame();
    const Vec2 end = drags ? Camera::kScreenSize * 0.5f : point;
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // Frame 4 has the finger half way and frame 8 at `end`, which is also where it is
        // released.
        if (drags)
            Input::Current().Move(0, glm::mix(point, end, static_cast<float>(frame) / kDragFrames));
        game.RunFrame();
    }
    // Measured while the finger is down, since a control may spring back once it is let go.
    answer.moved = Sinks(control);
    if (!isButton) {
        std::set<std::string> changes = Changes(before, ActiveObjects());
        // Takes off what came or went in the idle window as well, as in a battle that goes on.
        std::erase_if(changes, [&](const std::string& path) { return idle.changes.contains(path); });
        answer.moved |= !changes.empty();
    }
    // The sounds of pressing, holding and letting go all count; nothing clears the list in
    // between.
    Input::Current().Release(0, end);
    for (int frame = 0; frame < kAnswerFrames; ++frame)
        game.RunFrame();
    // A text field answers by taking the focus, which is read after the release.
    answer.moved |= field && field->HasFocus();
    for (const SilentOutput::OneShot& shot : audio.oneShots)
        if (!idle.clips.contains(shot.clip))
            answer.heard.push_back(shot.clip);
    return answer;
}

// Controls that differ only in their numbers are one kind: ArrowInventory/Arrow0 and
// ArrowInventory/Arrow12 both become ArrowInventory/ArrowN.
std::string Key(const std::string& path)
{
    return std::regex_replace(path, std::regex("[0-9]+"), "N");
}

// The parameter is an area of kScreens. Each area is a test of its own, with its own walk and its
// own record of what has been checked.
class EveryPress : public testing::TestWithParam<std::string_view> {};

// Goes through the screens of the area in the order of the table and presses each kind of control
// on the first one that shows it. Faults are gathered and reported together at the end, each with
// its screen and path.
TEST_P(EveryPress, AnswersWithMotionAndSound)
{
    Walk walk;
    std::set<std::string> checked;
    std::vector<std::string> faults;
    for (const Screen& screen : kScreens) {
        if (screen.area != GetParam())
            continue;
        walk.Open(screen);
        // A way that leads nowhere would otherwise pass for want of controls.
        EXPECT_FALSE(walk.Shown().empty()) << screen.name;
        // A copy, because Fresh may open the screen again and so replace the list while the loop
        // is running over it.
        const std::vector<std::string> controls = walk.Shown();
        for (const std::string& path : controls) {
            // Marked before the press, so a control seen on an earlier screen of the area is
            // skipped without a restart, whatever came of it there.
            if (!checked.insert(Key(path)).second)
                continue;
            SceneObject& control = walk.Fresh(path);
            // Press needs a point to put the finger on, so a control without one is reported and
            // passed over.
            if (!FindTouchPoint(control)) {
                faults.push_back(fmt::format("{}: {} cannot be reached again", screen.name, path));
                continue;
            }
            const Answer answer = Press(walk.Game(), control);
            const auto* exception = std::ranges::find_if(
                kExceptions, [&](const Exception& entry) { return std::string_view(path).ends_with(entry.path); });
            const bool listed = exception != std::end(kExceptions);
            // An exception excuses but does not demand: a listed control that moves after all
            // passes too.
            if (!answer.moved && !(listed && exception->still))
                faults.push_back(fmt::format("{}: {} does not move", screen.name, path));
            if (answer.heard.empty() && !(listed && exception->silent))
                faults.push_back(fmt::format("{}: {} makes no sound", screen.name, path));
        }
    }
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
}

// The values must equal the areas in kScreens letter for letter. The last argument names each test
// after its area, as in In/EveryPress.AnswersWithMotionAndSound/Lobby, so an area may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(In, EveryPress,
                         testing::Values("Lobby", "Edition", "Armory", "Smithy", "Facilities", "Maps", "Market",
                                         "Rewards", "Battle"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace qw
