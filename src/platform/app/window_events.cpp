/*
 * Carries SDL events into the world and its Input. Poll drains the queue and Wait sleeps for a
 * single event; both go through Handle, which sorts events by type among the window, mouse, finger
 * and key handlers. Positions arrive in window coordinates and pass through ToScreen on their way
 * to Input. Presses are first tested against the view, while moves and releases are pulled to its
 * edge instead.
 */
#include "platform/app/window_events.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

#include <SDL.h>

#include <limits>

namespace qw {
namespace {

/// A signal that arrives just before a wait does not end it, so no wait lasts longer than this.
constexpr int kLongestWaitMs = 500;

} // namespace

WindowEvents::WindowEvents(Screen& screen, World& world) : screen_(screen), world_(world), input_(world.Use<Input>())
{
    // The mouse is a finger of its own, so neither may be reported as the other too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Without this hint SDL swallows the click that gives the window focus, and the player would
    // have to click twice.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void WindowEvents::Poll()
{
    // The wish is compared with SDL's own state, so that text input is started or stopped only on
    // a change.
    if (input_.wantsText && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!input_.wantsText && SDL_IsTextInputActive())
        SDL_StopTextInput();

    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
}

void WindowEvents::Wait()
{
    // A timeout handles nothing and simply returns, so the caller's loop can look again at whether
    // to quit. Events beyond the first stay queued for the next call.
    if (SDL_Event event; SDL_WaitEventTimeout(&event, kLongestWaitMs))
        Handle(event);
}

void WindowEvents::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: return world_.RequestQuit();
    case SDL_APP_WILLENTERBACKGROUND: return world_.SetPaused(true);
    case SDL_APP_DIDENTERFOREGROUND: return world_.SetPaused(false);
    case SDL_WINDOWEVENT: return HandleWindow(event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL: return HandleMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return HandleFinger(event);
    case SDL_KEYDOWN: return HandleKey(event);
    case SDL_TEXTINPUT: return input_.Type(event.text.text);
    }
}

void WindowEvents::HandleWindow(const SDL_Event& event)
{
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return world_.SetPaused(true);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return world_.SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_LOST: return input_.CancelTouches();
    }
}

void WindowEvents::HandleMouse(const SDL_Event& event)
{
    if (event.type == SDL_MOUSEMOTION) {
        input_.Move(Input::kMouseFinger, ToScreen({event.motion.x, event.motion.y}));
    } else if (event.type == SDL_MOUSEWHEEL) {
        // preciseY keeps the fractions of a notch that smooth wheels and touchpads report.
        input_.TurnWheel(ToScreen({event.wheel.mouseX, event.wheel.mouseY}), event.wheel.preciseY);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const Vec2 point{event.button.x, event.button.y};
        if (event.type == SDL_MOUSEBUTTONDOWN)
            Press(Input::kMouseFinger, point);
        else
            input_.Release(Input::kMouseFinger, ToScreen(point));
    }
}

void WindowEvents::HandleFinger(const SDL_Event& event)
{
    // A touchpad reports its fingers too, but they only move the mouse.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // The 64-bit id keeps its low 31 bits, so the result fits an int and is never negative:
    // 0x100000003 becomes 3.
    const auto finger = static_cast<int>(event.tfinger.fingerId & std::numeric_limits<int>::max());
    // SDL gives touches as fractions of the window, so 0.25 across a window 800 wide is 200, in
    // line with mouse positions.
    const Vec2 point = Vec2{event.tfinger.x, event.tfinger.y} * screen_.WindowSize();
    if (event.type == SDL_FINGERDOWN)
        Press(finger, point);
    else if (event.type == SDL_FINGERUP)
        input_.Release(finger, ToScreen(point));
    else
        input_.Move(finger, ToScreen(point));
}

void WindowEvents::HandleKey(const SDL_Event& event)
{
    const SDL_Keycode key = event.key.keysym.sym;
    // Handled before the test for repeats, so that holding Backspace keeps erasing while other
    // keys act once for each press.
    if (key == SDLK_BACKSPACE)
        return input_.Type({&Input::kBackspace, 1});
    if (event.key.repeat)
        return;
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return input_.PressBack();
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return input_.Type({&Input::kEnter, 1});
    case SDLK_F11: return screen_.ToggleFullscreen();
    }
}

void WindowEvents::Press(int finger, Vec2 windowPoint)
{
    // Only the press is dropped. Later moves and releases of the same finger still go to Input,
    // which has then seen no press from it.
    if (Rect{{0, 0}, {1, 1}}.Contains(screen_.WindowToView(windowPoint)))
        input_.Press(finger, ToScreen(windowPoint));
}

Vec2 WindowEvents::ToScreen(Vec2 windowPoint) const
{
    // A drag that leaves the view at (1.2, 0.5) is pinned to (1.0, 0.5) before scaling, so it ends
    // on the edge.
    return glm::clamp(screen_.WindowToView(windowPoint), 0.0f, 1.0f) * Camera::kScreenSize;
}

} // namespace qw
