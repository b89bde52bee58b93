/*
 * Checks what ends up in a draw list, and the window and sprite arithmetic around it. The fixture
 * opens a list whose view is 100 by 100 units at one pixel each; tests add shapes, and the helpers
 * end the list and read its vertices back, either as an order of marks or as a total area.
 * Letterboxing, window fitting and the sprite catalogue are tested without a list.
 */
#include "platform/content/markup.h"
#include "platform/render/draw_list.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_catalogue.h"
#include "support/temp_folder.h"
#include "support/test_art.h"

#include <gmock/gmock.h>

#include <climits>

namespace qw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Rect kView{{0, 0}, {100, 100}};
constexpr Rect kSquare{{10, 10}, {30, 30}};

class DrawListTest : public testing::Test {
protected:
    DrawListTest() { list.Begin(kView, kView.Size()); }

    /// A square that can be told by its red value.
    void AddMarked(int mark, SortingLayer layer, int order, Sprite sprite = test_art::white)
    {
        list.SetOrder(layer, order);
        list.AddSprite(sprite, {}, kSquare, {Color::FromBytes(mark, 0, 0)});
    }

    std::vector<int> Marks()
    {
        list.End();
        std::vector<int> marks;
        // A rectangle is two triangles, six vertices, so one vertex in six gives its mark in
        // drawing order.
        for (std::size_t i = 0; i < list.Vertices().size(); i += 6)
            marks.push_back(list.Vertices()[i].color[0]);
        return marks;
    }

    float DrawnArea()
    {
        // Ending the list does not empty it. Shapes added after a call are counted together with
        // the earlier ones, which is why later expectations are sums.
        list.End();
        float area = 0;
        const auto vertices = list.Vertices();
        for (std::size_t i = 0; i < vertices.size(); i += 3) {
            const Vec2 corner = vertices[i].position;
            area +=
                std::abs(Affine{vertices[i + 1].position - corner, vertices[i + 2].position - corner}.Determinant());
        }
        // The determinant gives the area of a parallelogram, twice that of the triangle.
        return area / 2;
    }

    DrawList list;
};

TEST_F(DrawListTest, SortsByLayerThenOrderThenArrivalAndJoinsNeighboursOnOnePage)
{
    // Added nearly in reverse. The extreme orders sit in the outer layers to show that the layer
    // decides first, and -54000 does not fit in 16 bits, so a narrowed sort key would misplace it.
    AddMarked(6, SortingLayer::Effects, INT_MIN);
    AddMarked(3, SortingLayer::Default, 7);
    AddMarked(4, SortingLayer::Default, 7, test_art::flag);
    AddMarked(5, SortingLayer::Default, 7);
    AddMarked(2, SortingLayer::Default, -54000);
    AddMarked(1, SortingLayer::Background, INT_MAX);

    EXPECT_THAT(Marks(), ElementsAre(1, 2, 3, 4, 5, 6));
    // Marks 1 to 3 share a page, 4 is on another and 5 and 6 are on the first again. Joining them
    // across 4 would change what covers what.
    EXPECT_EQ(list.Batches().size(), 3u);
}

TEST_F(DrawListTest, LeavesOutWhatCannotBeSeen)
{
    AddMarked(1, SortingLayer::Default, 0);
    list.SetOrder(SortingLayer::Default, 1);
    // Opaque and as large as the view, so mark 1 beneath it is dropped. The rectangle with mark 4
    // is one unit short and must hide nothing.
    list.AddRect({}, kView, {Color::FromBytes(2, 0, 0)});
    AddMarked(3, SortingLayer::Default, 2);
    list.AddRect({}, {{0, 0}, {100, 99}}, {Color::FromBytes(4, 0, 0)});
    // Colours are stored multiplied by their alpha, so a red of 10 at half alpha reads back as 5.
    // Being translucent, it hides nothing below.
    list.AddRect({}, kView, {Color::FromBytes(10, 0, 0).WithAlpha(0.5f)});
    list.AddRect({}, kSquare, {Color{}.WithAlpha(0)});
    list.AddRect({.origin = {200, 0}}, kSquare, {});
    // A position that is not a number fails ordinary comparisons, so it has to be rejected along
    // with what is invisible or out of view.
    list.AddRect({.origin = {NAN, 0}}, kSquare, {});

    EXPECT_THAT(Marks(), ElementsAre(2, 3, 4, 5));
}

TEST_F(DrawListTest, ClipsNestAndMayBeMirroredOrEmpty)
{
    list.PushClip({}, {{0, 0}, {20, 100}});
    // Mirrored, this clip covers x from 0 to 100 and y up to 15. Together with the first it leaves
    // x 10 to 20 and y 10 to 15 of the square.
    list.PushClip({.x = {-1, 0}}, {{-100, 0}, {0, 15}});
    list.AddRect({}, kSquare, {});
    EXPECT_NEAR(DrawnArea(), 10 * 5, 0.01f);

    // This transform flattens the clip to no width, so the next square adds no area.
    list.PushClip({.x = {0, 0}}, kView);
    list.AddRect({}, kSquare, {});
    EXPECT_NEAR(DrawnArea(), 10 * 5, 0.01f);

    // Two pops leave the first clip in force, which shows a strip 10 wide and 20 high.
    list.PopClip();
    list.PopClip();
    list.AddRect({}, kSquare, {});
    EXPECT_NEAR(DrawnArea(), 10 * 5 + 10 * 20, 0.01f);
}

TEST_F(DrawListTest, FansAndSlicesStayInsideTheirArea)
{
    // The triangle reaches far outside the square, and the part inside is the corner from (20, 20)
    // to (30, 30), an area of 100.
    const Vec2 quarter[] = {{20, 20}, {20, 90}, {90, 20}};
    list.AddSpriteFan(test_art::white, {}, kSquare, quarter, {});
    EXPECT_NEAR(DrawnArea(), 100, 0.01f);

    list.AddSliced(test_art::panel, {}, {{50, 50}, {54, 55}}, 1, {});
    EXPECT_NEAR(DrawnArea(), 100 + 4 * 5, 0.01f);
}

TEST(Letterbox, KeepsTheShapeInTheMiddle)
{
    EXPECT_EQ(Letterbox(1280, 720), (PixelRect{0, 0, 1280, 720}));
    // The spare width of 720 is split into two bars of 360.
    EXPECT_EQ(Letterbox(2000, 720), (PixelRect{360, 0, 1280, 720}));
    EXPECT_EQ(Letterbox(1280, 1000), (PixelRect{0, 140, 1280, 720}));
}

TEST(FitWindow, ShrinksAWindowThatTheDesktopCannotHoldAndNoOther)
{
    EXPECT_EQ(FitWindow(1280, 720, {0, 0, 1920, 1040}), (PixelRect{0, 0, 1280, 720}));
    // The expected sizes come to about 94 percent of the tighter side, with the other from the
    // 16:9 shape: 1024 gives 962 by 541, and below a height of 744 gives 699 and so 1243.
    EXPECT_EQ(FitWindow(1280, 720, {0, 0, 1024, 768}), (PixelRect{0, 0, 962, 541}));
    EXPECT_EQ(FitWindow(1280, 720, {0, 24, 1366, 744}), (PixelRect{0, 0, 1243, 699}));
    EXPECT_EQ(FitWindow(1280, 720, {0, 0, 300, 200}), (PixelRect{0, 0, 480, 270})) << "never below the smallest";
    EXPECT_EQ(FitWindow(1280, 720, {}), (PixelRect{0, 0, 1280, 720})) << "no desktop known";
}

TEST(SpriteCatalogue, ReadsTheBakersListAndRefusesABrokenOne)
{
    const TempFolder temp;
    const auto& folder = temp.path;
    SavePng(Bitmap(8, 4), folder / "catalogue-test.png");
    const auto parse = [](const std::string& file, const std::string& rect) {
        return Markup::Parse("<Sprites>\n<Page file='" + file + "' width='8' height='4'>\n<Sprite name='a/b' rect='" +
                                 rect + "' size='200 100' pivot='50 90'/></Page></Sprites>",
                             "sprites.xml");
    };

    const SpriteCatalogue catalogue(parse("catalogue-test.png", "4 0 4 2"), folder);
    // A hundred sprite pixels make one unit, and the pivot is counted from the top left: 50 pixels
    // lie to its left and 10 below it.
    EXPECT_EQ(catalogue.Find("a/b").Bounds(), (Rect{{-0.5f, -0.1f}, {1.5f, 0.9f}}));
    EXPECT_EQ(catalogue.Find("a/b").Info().uv, (Rect{{0.5f, 0}, {1, 0.5f}}));
    EXPECT_FALSE(catalogue.Find("a/c"));

    EXPECT_THAT([&] { SpriteCatalogue(parse("catalogue-test.png", "5 0 4 2"), folder); },
                ThrowsMessage<ContentError>(HasSubstr("sprites.xml:3")));
    EXPECT_THAT([&] { SpriteCatalogue(parse("missing.png", "4 0 4 2"), folder); },
                ThrowsMessage<ContentError>(HasSubstr("missing.png")));
}

} // namespace
} // namespace qw
