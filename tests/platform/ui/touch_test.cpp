/*
 * Checks which widget receives a touch and what presses, drags, taps and typing then set off. The
 * tests build a scene from markup, simulate fingers or keys, and compare the string heard, to
 * which recorded events append a word and a space in the order they fire. Since that string keeps
 * growing within a test, later checks include the earlier events. Screen points have their origin
 * in a corner, with the middle at (960, 540).
 */
#include "support/interface_test.h"

namespace qw {
namespace {

using TouchTest = InterfaceTest;

TEST_F(TouchTest, TheTopmostGraphicThatTakesTouchesGetsTheTouch)
{
    // Each cover is written after Below and so lies on top of it unless its canvas says otherwise.
    // Small is 50 away from the touched point: its size reaches only 10, but a touch size of 108
    // reaches 54. The masked image would span the point, but its mask starts 250 away, so the part
    // outside takes no touch.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Image name="Cover" size="200"/>)", "Cover"},
        {R"(<Image name="Cover" size="200" takesTouches="false"/>)", "Below"},
        {R"(<Image name="Cover" size="200" active="false"/>)", "Below"},
        {R"(<Image name="Cover" size="200" scale="0"/>)", "Below"},
        {R"(<Image name="Cover" size="200" enabled="false"><Image name="Child" size="50"/></Image>)", "Child"},
        {R"(<Image name="Small" pos="50 0" size="20" minTouchSize="108"/>)", "Small"},
        {R"(<Text name="Words" size="200" text="Hello"/>)", "Below"},
        {R"(<Mask name="Mask" pos="300 0" size="100"><Image name="Cover" size="900"/></Mask>)", "Below"},
        {R"(<CanvasGroup name="Group" takesTouches="false"><Image name="Cover" size="200"/></CanvasGroup>)", "Below"},
        {R"(<Canvas name="Behind" order="-1"><Image name="Cover" size="200"/></Canvas>)", "Below"},
    };
    for (const auto& [cover, expected] : cases) {
        Show(std::string(R"(<Image name="Below" size="200"/>)") + cover);
        // Stops the test here if nothing was hit, because the next line reads through the pointer.
        ASSERT_TRUE(TopmostAt(At("Below"))) << cover;
        EXPECT_EQ(TopmostAt(At("Below"))->name, expected) << cover;
    }
}

TEST_F(TouchTest, AClickNeedsAPressAndAReleaseOnTheSameWorkingButton)
{
    Show(R"(<PushButton name="Go"><Image name="Child" size="40"/></PushButton><Dimmer name="Cover" active="false"/>)");
    RecordClicks("Go");
    Time::SetScale(0);
    const Vec2 on = At("Go"), off{10, 10};
    // Each of these happens between a press and a release at the same point, and each must cost
    // the click. In the last case the button is usable again by the release, but the press belongs
    // to its earlier showing.
    const std::pair<const char*, std::function<void()>> spoilers[] = {
        {"covered", [] { RequireObject("Cover").SetActive(true); }},
        {"disabled", [] { FindComponent<Button>("Go").interactable = false; }},
        {"cancelled", [&] { input.CancelTouches(); }},
        {"shown anew",
         [] {
             RequireObject("Go").SetActive(false);
             RequireObject("Go").SetActive(true);
         }},
    };
    for (const auto& [how, spoil] : spoilers) {
        Press(on);
        spoil();
        Release(on);
        EXPECT_EQ(heard, "") << how;
        // Undoes the spoilers, so that the next case starts with a working, uncovered button.
        RequireObject("Cover").SetActive(false);
        FindComponent<Button>("Go").interactable = true;
    }
    Press(on);
    Release(off);
    Press(off);
    Release(on);
    EXPECT_EQ(heard, "");

    // Shows that the button still clicks, so the silence above was not due to a button or recorder
    // that had stopped working.
    Tap(on);
    EXPECT_EQ(heard, "Go ");
}

TEST_F(TouchTest, AButtonThatCannotBeUsedSaysNoInsteadOfClicking)
{
    Show(R"(<PushButton name="Go" interactable="false"/>)");
    Button& button = FindComponent<Button>("Go");
    RecordClicks("Go");
    Record(button.onRefused, "no");
    Tap(At("Go"));
    EXPECT_EQ(heard, "no ");
    button.interactable = true;
    Tap(At("Go"));
    EXPECT_EQ(heard, "no Go ");
}

TEST_F(TouchTest, AListenerMayRebindAndDestroyItsOwnButton)
{
    Show(R"(<PushButton name="Go"/>)");
    Button& button = FindComponent<Button>("Go");
    button.onClick.AddListener([&] {
        // Replaces the listener that is running at this moment; the append after it still uses
        // what that listener captured, so it must stay alive until it returns.
        button.onClick.SetListener([&] {
            heard += "second ";
            button.Object().Destroy();
        });
        heard += "first ";
    });
    // The point is taken beforehand, because the button is gone by the third tap, which must do
    // nothing.
    const Vec2 point = At("Go");
    for (int tap = 0; tap < 3; ++tap)
        Tap(point);
    EXPECT_EQ(heard, "first second ");
}

TEST_F(TouchTest, ADragStartsAfterAThresholdAndStaysWithItsWidgetAndFinger)
{
    Show(R"(<Image name="Skill" size="200"><PointerTrigger/></Image>)");
    auto& trigger = FindComponent<PointerTrigger>("Skill");
    Record(trigger.onBeginDrag, "begin");
    Record(trigger.onEndDrag, "end");
    const PointerRouter& router = PointerRouter::Current();
    const Vec2 start = At("Skill");

    Press(start);
    // Five units are still below the threshold, so no drag begins.
    Move(start + Vec2{5, 0});
    EXPECT_EQ(heard, "");
    Move({1460, 540});
    // The finger is now 500 to the right of the widget's centre, far outside it, but counts as
    // over the interface because its touch began there.
    EXPECT_TRUE(router.IsPointerOverInterface());

    // A second finger on the same widget neither begins a drag of its own nor ends the first one.
    Press(start, 1);
    Move({100, 100}, 1);
    EXPECT_FALSE(router.IsFingerOverInterface(1));
    Release({100, 100}, 1);
    EXPECT_EQ(heard, "begin ");
    EXPECT_LT(glm::distance(router.WorldPosition(), Vec2(-12, 2)), 0.001f);

    Release({1460, 540});
    EXPECT_EQ(heard, "begin end ");
}

TEST_F(TouchTest, OnlyWhatAFingerCanWorkIsListed)
{
    Show(R"(<PushButton name="Behind" pos="-700 0"/>
            <Popup name="Popup">
                <PushButton name="Free" pos="0 200"/>
                <PushButton name="Disabled" interactable="false"/>
                <PushButton name="Hidden" active="false"/>
                <PushButton name="OffScreen" pos="2000 0"/>
                <PushButton name="Outer" pos="0 -200"><CloseButton name="Inner"/></PushButton>
            </Popup>)");
    std::string listed;
    for (const SceneObject* object : ListTappable()) {
        listed += object->name + ' ';
        RecordClicks(object->name);
        // Tapping the point found for each widget proves that it really reaches that widget;
        // Outer, for one, needs a point that Inner does not cover.
        Tap(*FindTouchPoint(*object));
    }
    EXPECT_EQ(listed, "Free Outer Inner ");
    EXPECT_EQ(heard, listed);
}

TEST_F(TouchTest, AFieldTakesWholeCharactersWhileItHasTheFocus)
{
    Show(R"(<TextField name="Code" maxLength="3"/>)");
    auto& field = FindComponent<TextInput>("Code");
    Record(field.onSubmit, "submit");
    // Typed before the field has the focus, so it must not appear in the text.
    input.Type("x");
    Tap(At("Code"));
    EXPECT_TRUE(input.wantsText);

    // The first three characters fill the field and the fourth is dropped, so the backspace
    // removes the third and makes room for the next. The line break submits and gives up the
    // focus, which leaves the z unused. The limit counts characters: the result is three of them
    // but six bytes in UTF-8.
    input.Type("a한글ж\bñ\nz");
    RunFrames(1);
    EXPECT_EQ(field.label->Shown(), "a한ñ");
    EXPECT_EQ(heard, "submit ");
    EXPECT_FALSE(input.wantsText);

    Tap(At("Code"));
    // A tap elsewhere must take the focus away as well, without a submit.
    Tap({10, 10});
    EXPECT_FALSE(field.HasFocus());
}

} // namespace
} // namespace qw
