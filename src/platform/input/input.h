#pragma once

#include "platform/base/math.h"
#include "platform/scene/world.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qw {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger on the screen during one frame.
struct Touch {
    int finger = 0;
    Vec2 position{0.0f};
    TouchPhase phase = TouchPhase::Began;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// What the player does in this frame. The window, or a script, reports events at any time; they show from the next
/// frame on. A finger takes one step a frame, so a tap shorter than a frame still begins in one and ends in the next.
/// Positions are screen points: (0, 0) at the lower left to (1920, 1080).
class Input : public System {
public:
    static constexpr int kMouseFinger = -1;
    /// The two editing keys, as they stand in typed text.
    static constexpr char kBackspace = '\b';
    static constexpr char kEnter = '\n';

    Input() : System(Phase::Input) {}

    static Input& Current() { return World::Current().Use<Input>(); }

    /// Oldest first. A finger that rests is there in every frame, as stationary.
    std::span<const Touch> Touches() const { return touches_; }
    /// Where the oldest finger is, or where the last one or the mouse was seen.
    Vec2 PointerPosition() const { return pointer_; }
    bool BackPressed() const { return now_.back; }
    /// Notches turned at the pointer's position; positive is away from the player.
    float Wheel() const { return now_.wheel; }
    const std::string& TypedText() const { return now_.typed; }

    /// A text field has the focus, so the window should offer a keyboard.
    bool wantsText = false;

    void Press(int finger, Vec2 position) { reports_.push_back({finger, position, TouchPhase::Began}); }
    void Move(int finger, Vec2 position) { reports_.push_back({finger, position, TouchPhase::Moved}); }
    void Release(int finger, Vec2 position) { reports_.push_back({finger, position, TouchPhase::Ended}); }
    /// Takes every finger off the screen without a click, as when the window loses the focus.
    void CancelTouches();
    void PressBack() { next_.back = true; }
    void TurnWheel(Vec2 position, float notches);
    void Type(std::string_view text) { next_.typed += text; }

    void Run() override;
    void OnPause(bool paused) override;

private:
    struct Keys {
        bool back = false;
        float wheel = 0.0f;
        Vec2 wheelPosition{0.0f};
        std::string typed;
    };

    /// False if the report has to wait for the next frame.
    bool Apply(const Touch& report);

    std::vector<Touch> reports_;
    std::vector<Touch> touches_;
    Vec2 pointer_{0.0f};
    Keys now_, next_;
};

} // namespace qw
