#pragma once

#include "platform/base/math.h"

union SDL_Event;

namespace qw {

class Input;
class Screen;
class World;

/// Turns what happens to the window into the world's input, pauses and requests to quit.
class WindowEvents {
public:
    WindowEvents(Screen& screen, World& world);

    /// Handles everything that has happened.
    void Poll();
    /// Sleeps until something happens, and handles it.
    void Wait();

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    /// A press on the black bars is none.
    void Press(int finger, Vec2 windowPoint);
    /// The nearest point of the game's screen.
    Vec2 ToScreen(Vec2 windowPoint) const;

    Screen& screen_;
    World& world_;
    Input& input_;
};

} // namespace qw
