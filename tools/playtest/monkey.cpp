/*
 * Plays the game with weighted random actions and looks after each one for a damaged record or a
 * dead end. Play first brings the game back into the lobby if it has quit or stands at the title,
 * then lets Act do one thing and runs the two checks. Act notes what it is about to do in
 * `lastAction_`, so that an error from the action or from a check can name it. The choices come
 * from one seeded stream.
 */
#include "playtest/monkey.h"

#include "app/game.h"
#include "core/data_manager.h"
#include "core/record_repair.h"
#include "platform/content/scene_loader.h"
#include "platform/render/camera.h"
#include "platform/ui/hit_test.h"
#include "playtest/session.h"

#include <fmt/format.h>

#include <algorithm>

namespace qw {
namespace {

// The longest that the game may offer nothing to tap.
constexpr float kLongestBlock = 30.0f;
// Random taps find the way out of any screen, and end any battle, in far fewer actions than this.
constexpr int kMostActionsAwayFromLobby = 3000;
constexpr double kAbsences[] = {1, 200, 4000, 90'000, 700'000, 2'700'000};

// Parts that lie on the runestone anvil leave gaps in the collection, which is no damage.
PlayerRecord WithRunestonesPacked(PlayerRecord record)
{
    // Sockets hold indices into the runes, so they are renumbered while the old order still
    // stands, and the runes move afterwards. With owned, gap, owned, owned, a socket of 3 becomes
    // 2, the number of owned runes before it, which is where the stable partition puts that rune.
    // Sockets that are negative, past the end or on a gap keep their value. The record is a copy,
    // so the game's own one stays as it is.
    auto& runes = record.currentRuneInfo;
    for (CurrentArrowInfo& arrow : record.currentArrowInfo)
        for (int& socket : arrow.currentEquippedRuneIndexFromDataManager)
            if (socket >= 0 && socket < std::ssize(runes) && runes[socket].haveRune)
                socket = std::ranges::count(runes.begin(), runes.begin() + socket, true, &CurrentRuneInfo::haveRune);
    std::ranges::stable_partition(runes, &CurrentRuneInfo::haveRune);
    return record;
}

} // namespace

void Monkey::Play(int actions)
{
    for (int action = 1; action <= actions; ++action) {
        try {
            // This comes before the title check because a restart leaves the game at the title
            // scene, from where the next step enters the lobby.
            if (World::Current().IsQuitRequested())
                session_.Restart();
            if (SceneLoader::Current().ActiveSceneIndex() == kTitleScene)
                session_.EnterLobby();
            Act();
            CheckRecord();
            CheckWayOut();
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("action {} ({}): {}", action, lastAction_, error.what()));
        }
    }
}

void Monkey::Act()
{
    const auto anywhere = [this] {
        const Rect view = Camera::MainView();
        return Vec2{random_.Range(view.min.x, view.max.x), random_.Range(view.min.y, view.max.y)};
    };
    // The upper bound is left out, as AnyButton also relies on, so the roll is 0 to 999 and the
    // limits are per mille: 800 taps, 70 touches, 70 drags, 20 back keys, 33 waits, 6 absences and
    // 1 restart.
    const int roll = random_.Range(0, 1000);
    if (roll < 800) {
        TapAButton();
    } else if (roll < 870) {
        lastAction_ = "a touch";
        session_.Hold(anywhere(), random_.Range(0.0f, 0.2f));
    } else if (roll < 940) {
        SceneObject* button = AnyButton();
        if (!button)
            return;
        lastAction_ = "a drag from " + button->Path();
        session_.Drag(*button, anywhere());
    } else if (roll < 960) {
        lastAction_ = "the back key";
        session_.Back();
    } else if (roll < 993) {
        lastAction_ = "a wait";
        session_.Wait(random_.Range(0.0f, 8.0f));
    } else if (roll < 999) {
        lastAction_ = "an absence";
        session_.Away(kAbsences[random_.Range(0, static_cast<int>(std::size(kAbsences)))]);
    } else {
        lastAction_ = "a restart";
        session_.Restart();
        session_.EnterLobby();
    }
}

SceneObject* Monkey::AnyButton()
{
    const std::vector<SceneObject*> buttons = ListTappable();
    return buttons.empty() ? nullptr : buttons[random_.Range(0, static_cast<int>(buttons.size()))];
}

// The pause is drawn from a range that starts below zero, and Session::Wait runs no frames for a
// negative time.
void Monkey::TapAButton()
{
    SceneObject* button = AnyButton();
    if (!button)
        return;
    lastAction_ = "a tap on " + button->Path();
    session_.Tap(*button);
    // Mostly a moment's pause, but often none: faults hide in the frames that an animation takes.
    session_.Wait(random_.Range(-0.2f, 0.3f));
}

void Monkey::CheckRecord() const
{
    if (!IsSound(WithRunestonesPacked(DataManager::Instance().Record())))
        throw std::runtime_error("the record is no longer sound");
}

void Monkey::CheckWayOut()
{
    // Having nothing to tap is normal for a while, so frames run until something turns up. Success
    // also means that the list is not empty now, which the use of `front()` below needs.
    if (!session_.WaitUntil([] { return !ListTappable().empty(); }, kLongestBlock))
        throw std::runtime_error("there is nothing to tap");
    // A start button within reach counts as being in the lobby and clears the count. Otherwise
    // 3000 actions in a row are let pass and the next one throws.
    if (FindTouchPoint(RequireObject("StartButton")))
        actionsAwayFromLobby_ = 0;
    else if (++actionsAwayFromLobby_ > kMostActionsAwayFromLobby)
        throw std::runtime_error("there is no way back to the lobby from " + ListTappable().front()->Path());
}

} // namespace qw
