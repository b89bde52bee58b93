/*
 * Runs the game without a window by creating a World with virtual services and advancing it one
 * frame of fixed length at a time. Touches are put into Input and followed by frames, so the game
 * meets them as it would a real finger. RunFrame is the one way in which the session advances the
 * world, and it calls the hooks around it. A restart quits the world, keeps the virtual time and
 * the save, and builds a new world at the title scene. A save in memory is copied across by hand,
 * while one in a folder is opened again.
 */
#include "playtest/session.h"

#include "app/game.h"
#include "core/data_manager.h"
#include "core/save_manager.h"
#include "edition/kexo_store.h"
#include "platform/base/log.h"
#include "platform/content/scene_loader.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/store/preference_store.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/scroll_view.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace qw {
namespace {

constexpr int kFinger = 0;
constexpr int kDragFrames = 8;
constexpr float kLongestLoad = 30.0f;
// The game ignores a pause while it is starting up. No player gets past the title that fast, but a script does.
constexpr double kStartUpSeconds = 2;

// Counts pixels from the view's lower bounds: with bounds of (-5, -3), the point (-4, -3) lies one
// unit in, at (kPixelsPerUnit, 0).
Vec2 ToScreen(Vec2 worldPoint)
{
    return (worldPoint - Camera::MainView().min) * kPixelsPerUnit;
}

// Rounds to the nearest frame, so less than half a frame gives 0. A negative time gives a negative
// count, for which Wait runs nothing and WaitUntil tests its condition once.
int FramesIn(float seconds)
{
    return static_cast<int>(std::lround(seconds / Time::kFrame));
}

} // namespace

Session::Session(Options options) : options_(std::move(options))
{
    CreateWorld();
    SceneLoader::Current().Load(kTitleScene);
}

Session::~Session()
{
    // The world has to go before the folder that its save may lie in. Left to the order of the
    // members, it would also outlive its services.
    world_.reset();
    // A script may have played on as an ordinary user.
    if (geteuid() != getuid() && seteuid(getuid()) != 0)
        Log::Report("cannot become the user who started again");
    if (ownFolder_.empty())
        return;
    std::error_code ignored;
    // A folder that was made read-only must be writable again to be removed.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ownFolder_, ignored))
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all, ignored);
    std::filesystem::permissions(ownFolder_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(ownFolder_, ignored);
}

void Session::CreateWorld()
{
    // Without this the new World would be built while the old one still existed.
    world_.reset();
    world_ = std::make_unique<World>(options_.seed);
    world_->clock.now = kStartUpSeconds;
    machine_ = std::make_unique<VirtualServices>(ProvideVirtualServices(*world_, options_.machine));
    SetUpGame(*world_);
}

void Session::Quit()
{
    world_->Quit();
}

void Session::Restart()
{
    // A save in memory is lost with its world, so its values are handed to the new one.
    if (options_.machine.saveFolder.empty()) {
        Restart(PreferenceStore::Current().Values());
        return;
    }
    Quit();
    // Read before CreateWorld replaces the machine. Otherwise the new run would start at the old
    // starting time again.
    options_.machine.now = machine_->time.LocalNow();
    CreateWorld();
    SceneLoader::Current().Load(kTitleScene);
}

void Session::Restart(const PreferenceMap& saved)
{
    if (!options_.machine.saveFolder.empty())
        throw std::runtime_error("a save folder cannot be replaced");
    Quit();
    options_.machine.now = machine_->time.LocalNow();
    // The map may belong to the store that is about to go.
    const PreferenceMap kept = saved;
    CreateWorld();
    // The values go in before the title scene loads, so that the scene finds them.
    for (const auto& [key, value] : kept)
        PreferenceStore::Current().Set(key, value);
    SceneLoader::Current().Load(kTitleScene);
}

void Session::RestartChanged(const std::function<void(const std::filesystem::path& folder)>& change)
{
    // The quit comes first, so that what the game stores on quitting is part of the save that is
    // moved or changed.
    Quit();
    options_.machine.now = machine_->time.LocalNow();
    if (options_.machine.saveFolder.empty()) {
        std::string pattern = std::filesystem::temp_directory_path() / "playtest-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make " + pattern);
        // `mkdtemp` has filled in the name in place. It is noted before the steps below that can
        // throw, so the destructor removes the folder even then.
        ownFolder_ = pattern;
        // A copy, because the store goes with the world on the next line.
        const PreferenceMap kept = PreferenceStore::Current().Values();
        world_.reset();
        PreferenceStore onDisk(ownFolder_);
        for (const auto& [key, value] : kept)
            onDisk.Set(key, value);
        if (!onDisk.Commit())
            throw std::runtime_error("the save could not be written to " + ownFolder_.string());
        // From here on the save counts as one on disk: later restarts open the folder again, and
        // Restart with a map refuses.
        options_.machine.saveFolder = ownFolder_;
    }
    // Does nothing after a move, but a save that was in a folder from the start still has its
    // world here. The change must not meet a running game.
    world_.reset();
    change(options_.machine.saveFolder);
    CreateWorld();
    SceneLoader::Current().Load(kTitleScene);
}

std::filesystem::path Session::SaveFolder() const
{
    return options_.machine.saveFolder.empty() ? "" : std::filesystem::absolute(options_.machine.saveFolder);
}

void Session::SkipTutorial()
{
    if (SceneLoader::Current().ActiveSceneIndex() != kTitleScene)
        throw std::runtime_error("the tutorial can only be skipped before the lobby");
    // Nothing is altered until the loader calls this hook, which is why it must be set while the
    // title scene is still active.
    SceneLoader::Current().beforeStart = [] {
        std::ranges::fill(DataManager::Instance().tutorialComplete, true);
        Kexo::kFirstDailyRewardShown.Set();
        // Off for the start alone, or what opens with the first victories would be locked all the same.
        SaveManager& saves = SaveManager::Instance();
        saves.tutorialActivate = false;
        saves.After(0, [&saves] { saves.tutorialActivate = true; });
    };
}

void Session::EnterLobby()
{
    if (SceneLoader::Current().ActiveSceneIndex() != kTitleScene)
        throw std::runtime_error("the title screen has been passed already");
    if (!WaitUntil([] { return !ListTappable().empty(); }, kLongestLoad))
        throw std::runtime_error("the title screen never became ready");
    Tap(*ListTappable().front());
    if (!WaitUntil([] { return SceneLoader::Current().ActiveSceneIndex() == kMainScene; }, kLongestLoad))
        throw std::runtime_error("the lobby never opened");
    RunFrame();
}

void Session::RunFrame()
{
    if (beforeFrame)
        beforeFrame();
    world_->RunFrame(Time::kFrame);
    if (afterFrame)
        afterFrame();
}

void Session::Wait(float seconds)
{
    for (int frames = FramesIn(seconds); frames > 0; --frames)
        RunFrame();
}

bool Session::WaitUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is tested before the first frame and again after the last. A time of three
    // frames thus allows four tests, and a condition that holds already costs no frame.
    for (int frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0)
            return false;
        RunFrame();
    }
    return true;
}

void Session::Away(double seconds)
{
    // The time jumps in one step without a frame in between. The frame after the pause lets the
    // game act on what it finds.
    world_->SetPaused(true);
    machine_->time.Advance(seconds);
    world_->SetPaused(false);
    RunFrame();
}

// Returns screen pixels, ready for Input, unlike the world points that Hold and Drag are given.
// Scrolling is tried when the object has no touch point and lies in a scroll view.
Vec2 Session::Reach(SceneObject& object)
{
    if (!object.IsActive())
        throw std::runtime_error(fmt::format("{} is hidden", object.Path()));
    std::optional<Vec2> point = FindTouchPoint(object);
    if (ScrollView* list = object.GetInParents<ScrollView>(); !point && list) {
        // The frame after the scroll runs the game, which may remove the object, so it is reached
        // through a handle afterwards.
        const Handle<SceneObject> target = &object;
        list->ScrollTo(object);
        RunFrame();
        point = FindTouchPoint(*target);
    }
    if (point)
        return *point;
    // Asks what lies over the object's centre, so that the error can name the cover.
    const SceneObject* cover = TopmostAt(ToScreen(object.WorldRect().Center()));
    throw std::runtime_error(cover ? fmt::format("{} is covered by {}", object.Path(), cover->Path())
                                   : fmt::format("{} is out of reach or takes no touches", object.Path()));
}

// Press and release lie a frame apart, so the game sees them as two events. Both use the point
// found at the start, even if the object moves in between.
void Session::Tap(SceneObject& object)
{
    const Vec2 point = Reach(object);
    Input::Current().Press(kFinger, point);
    RunFrame();
    Input::Current().Release(kFinger, point);
    RunFrame();
}

void Session::Drag(SceneObject& object, Vec2 toWorldPoint)
{
    const Vec2 from = Reach(object);
    // Converted after Reach, whose frame may have moved the view.
    const Vec2 to = ToScreen(toWorldPoint);
    Input::Current().Press(kFinger, from);
    RunFrame();
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // Moves an eighth of the way per frame: from x = 0 to 80 the finger passes 10, 20 and so
        // on, and ends exactly on 80.
        Input::Current().Move(kFinger, glm::mix(from, to, static_cast<float>(frame) / kDragFrames));
        RunFrame();
    }
    // The finger rests at the end for one frame before it lifts.
    RunFrame();
    Input::Current().Release(kFinger, to);
    RunFrame();
}

// Touches the bare point without asking what lies there, so nothing is thrown if it hits nothing.
// The frame of the press comes on top of `seconds`, and a time of 0 makes a short tap.
void Session::Hold(Vec2 worldPoint, float seconds)
{
    const Vec2 point = ToScreen(worldPoint);
    Input::Current().Press(kFinger, point);
    RunFrame();
    Wait(seconds);
    Input::Current().Release(kFinger, point);
    RunFrame();
}

void Session::Back()
{
    Input::Current().PressBack();
    RunFrame();
}

void Session::Type(std::string_view text)
{
    Input::Current().Type(text);
    RunFrame();
}

} // namespace qw
