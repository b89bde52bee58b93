/*
 * Checks where layouts place their children and how scroll views move, clip and remember a target.
 * Scenes come from markup, changes take effect when frames are run, and results are read as widget
 * centres or scroll offsets. Centres are in screen units with y growing upwards, and (960, 540) is
 * the middle of the screen. The scroll tests share a fixture that builds one long grid and stops
 * game time.
 */
#include "support/interface_test.h"

namespace qw {
namespace {

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, NestedLayoutsFitTheirShownChildrenInOneFrame)
{
    Show(R"(<Column name="Column" fitWidth="true" fitHeight="true" padding="10" spacing="20">
                <Row name="Row" fitWidth="true" fitHeight="true" spacing="10">
                    <Object name="A" size="100 40" pivot="0 0"/>
                    <Object name="Hidden" size="500" active="false"/>
                    <Object name="B" size="50 60" anchor="top-left"/>
                </Row>
                <Object name="C" size="80"/>
            </Column>)");
    // The row is 100 + 10 + 50 = 160 wide and 60 high, without the hidden child. Padding makes the
    // column 180 wide, and its height is 10 + 60 + 20 + 80 + 10 = 180.
    EXPECT_EQ(RequireObject("Column").Size(), Vec2(180, 180));
    EXPECT_EQ(At("A"), Vec2(930, 590));
    EXPECT_EQ(At("B"), Vec2(1015, 590));
    EXPECT_EQ(At("C"), Vec2(960, 500));

    RequireObject("C").SetSiblingIndex(0);
    // Moving the camera in the same frame must not shift the interface: C now lies on top, from
    // 540 to 620, with its centre at 580.
    RequireObject("Camera").SetPosition({3, 3});
    RunFrames(1);
    EXPECT_EQ(At("C"), Vec2(960, 580));
}

TEST_F(LayoutTest, AStretchedWidgetKeepsItsRectangleUnderAnotherParent)
{
    Show(R"(<Panel name="Panel" pos="200 100"><PushButton name="Go" anchor="fill-bottom" size="-100 110"/></Panel>)");
    SceneObject& button = RequireObject("Go");
    for (const char* parent : {"Canvas", "Panel"}) {
        // The size of -100 is relative to the parent, so it has to be worked out anew for each
        // parent to keep the button 700 wide.
        button.SetParent(&RequireObject(parent));
        EXPECT_EQ(button.Size(), Vec2(700, 110)) << parent;
        EXPECT_EQ(At("Go"), Vec2(1160, 340)) << parent;
    }
}

class ScrollTest : public InterfaceTest {
protected:
    /// 50 rows of four cards, 100 px each, of which four rows show.
    ScrollTest()
    {
        Show(R"(<ScrollGrid name="Grid" size="432 400" cellSize="100" spacing="0" padding="0"><Edit name="Content">
                    <Repeat count="200"><BlankButton name="Card{i}" size="100"/></Repeat>
                </Edit></ScrollGrid>)");
        view = &FindComponent<ScrollView>("Grid");
        // Gliding and springing back must therefore run on real time in each of these tests.
        Time::SetScale(0);
    }

    // The finger travels stepUp * steps in total and is released where the last move ended, for
    // example 30 * 6 = 180 upwards.
    void Swipe(Vec2 from, float stepUp, int steps)
    {
        Press(from);
        for (int step = 1; step <= steps; ++step)
            Move(from + Vec2{0, stepUp * step});
        Release(from + Vec2{0, stepUp * steps});
    }

    ScrollView* view;
};

TEST_F(ScrollTest, ADragScrollsAndGlidesInsteadOfClicking)
{
    RecordClicks("Card13");
    Swipe(At("Card13"), 30, 6);
    // The tolerance leaves room for the stretch before a drag starts and for the first of the
    // glide.
    EXPECT_NEAR(view->Offset().y, 180, 30);
    RunSeconds(3);
    const float rest = view->Offset().y;
    EXPECT_GT(rest, 400);
    RunSeconds(1);
    EXPECT_EQ(view->Offset().y, rest);
    EXPECT_EQ(heard, "");
    // Card13 lies in the fourth row, 300 to 400 down the content, so an offset above 400 has moved
    // it out of view and out of reach.
    EXPECT_FALSE(FindTouchPoint(RequireObject("Card13")));
}

TEST_F(ScrollTest, ItSpringsBackFromItsEndAndTakesTheWheel)
{
    Swipe(At("Card1"), -30, 6);
    EXPECT_LT(view->Offset().y, -20);
    RunSeconds(1);
    EXPECT_NEAR(view->Offset().y, 0, 0.1);

    input.TurnWheel(At("Card1"), -1000);
    RunFrames(1);
    // Fifty rows of 100 less the 400 that show give 4600, where the far larger turn of the wheel
    // must stop.
    EXPECT_NEAR(view->Offset().y, 4600, 0.1);

    // Twenty active cards make five rows, so the furthest offset falls to 500 - 400 = 100 and the
    // view must be pulled back to it.
    for (SceneObject* card : view->content->Children())
        card->SetActive(card->SiblingIndex() < 20);
    RunFrames(1);
    EXPECT_NEAR(view->Offset().y, 100, 0.1);
}

TEST_F(ScrollTest, AScrollAskedForWhileHiddenHoldsForTheRebuiltList)
{
    view->SetActive(false);
    for (size_t i = 0; i < 40; ++i)
        view->content->Child(i).Destroy();
    view->ScrollTo(RequireObject("Card120"));
    // This frame passes while the view is hidden, so the request has to outlast it and be met with
    // the positions of the shortened list.
    RunFrames(1);
    view->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(At("Card120").y, 540);
}

TEST_F(ScrollTest, OnlyTheViewportIsDrawn)
{
    FindComponent<Scrollbar>("Bar").SetEnabled(false);
    // An offset of 1050 cuts the rows at both edges in half, so dropping whole rows would not be
    // enough to stay within 200 of the middle.
    view->SetOffset({0, 1050});
    const DrawList list = Drawn();
    ASSERT_FALSE(list.Vertices().empty());
    for (const DrawList::Vertex& vertex : list.Vertices())
        ASSERT_NEAR(vertex.position.y, 540, 200.1);
}

} // namespace
} // namespace qw
