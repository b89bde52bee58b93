/*
 * Gives interface tests a scene built from markup, fingers to touch it with and ways to see the
 * outcome. A test calls Show() first, finds points with At() and sends touches, each followed by
 * one frame. What happened is then read from the words in heard or from the draw list.
 */
#pragma once

#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/geometry.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/mask.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/pointer_trigger.h"
#include "platform/ui/pop_in.h"
#include "platform/ui/popup_chrome.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/text_fit.h"
#include "platform/ui/text_input.h"
#include "support/world_test.h"

namespace qw {

/// A test with a screen canvas, the kit and a finger.
class InterfaceTest : public WorldTest {
protected:
    InterfaceTest()
    {
        // Markup can name a component once its type is added, so this has to precede Show().
        AddTypes<Camera, SpriteRenderer, Canvas, CanvasGroup, Mask, PopIn, PopupChrome, Image, Text, TextFit, Button,
                 PointerTrigger, HorizontalLayout, VerticalLayout, GridLayout, IgnoreLayout, ScrollView, Scrollbar,
                 TextInput>();
    }

    /// The camera stands off the origin, so that mixing up screen and world points shows.
    void Show(const std::string& widgets)
    {
        Load(R"(<Camera name="Camera" pos="-17 2"/><Canvas name="Canvas">)" + widgets + "</Canvas>");
        RunFrames(1);
    }

    // Rounds to whole pixels: a centre at 100.4, 50.6 gives 100, 51.
    static Vec2 At(std::string_view name) { return glm::round(ScreenCenter(RequireObject(name))); }

    // Different finger numbers let a test hold several touches at once.
    void Press(Vec2 point, int finger = 0)
    {
        input.Press(finger, point);
        RunFrames(1);
    }

    void Move(Vec2 point, int finger = 0)
    {
        input.Move(finger, point);
        RunFrames(1);
    }

    void Release(Vec2 point, int finger = 0)
    {
        input.Release(finger, point);
        RunFrames(1);
    }

    // Press and release fall in separate frames, two in all.
    void Tap(Vec2 point)
    {
        Press(point);
        Release(point);
    }

    // The word is copied into the listener, but heard is reached through this, so the event must
    // not fire once the test object is gone. Clicks on A and then B leave "A B ", with a space at
    // the end.
    void Record(Event& event, const std::string& word)
    {
        event.AddListener([this, word] { heard += word + ' '; });
    }

    void RecordClicks(const std::string& name) { Record(FindComponent<Button>(name).onClick, name); }

    // Runs no frame itself, so it shows the scene as the last frame or a later change left it.
    static DrawList Drawn()
    {
        DrawList list;
        CollectScene(list, Camera::kScreenSize);
        return list;
    }

    Input& input = Input::Current();
    std::string heard;
};

} // namespace qw
