/*
 * Checks the real renderer by drawing offscreen and comparing captured pixels. A test may first
 * warm up pages until the progress reaches 1, then shows a list and reads the picture. The window
 * is 100 pixels taller than the view, so bars 50 pixels high lie above and below it.
 */
#include "platform/render/draw_list.h"
#include "platform/render/screen.h"
#include "platform/text/text_layout.h"
#include "support/test_art.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace qw {
namespace {

constexpr Rect kView{{0, 0}, {320, 180}};

class ScreenTest : public testing::Test {
protected:
    Bitmap Show(const std::function<void()>& add)
    {
        list.Begin(kView, screen.ViewSize());
        add();
        list.End();
        screen.Draw(list);
        return screen.Capture();
    }

    Screen screen{{.width = 320, .height = 280, .offscreen = true}};
    DrawList list;
};

TEST_F(ScreenTest, AWarmedUpPageIsNotLoadedAgainAndIsDrawnBetweenTheBars)
{
    static std::atomic<int> loads;
    loads = 0;
    static test_art::PaintedPage counted([](int x, int y) {
        // The rule is called for separate pixels, so counting the one at (0, 0) counts whole
        // paintings. The counter is atomic so that loading on another thread is counted correctly.
        loads += x == 0 && y == 0;
        return test_art::kRed;
    });
    Page* const pages[] = {&test_art::flag, &test_art::white, &test_art::panel, &test_art::stripes, &counted};
    // The first call must come back before everything is loaded, since warming up is meant to be
    // spread over several calls.
    EXPECT_LT(screen.WarmUp(pages), 1);
    while (screen.WarmUp(pages) < 1)
        std::this_thread::yield();
    EXPECT_EQ(loads, 1);

    // Far larger than the view, so a missing clip would paint over the bars.
    const Bitmap shot = Show([&] { list.AddSprite(counted, {}, {{-500, -500}, {500, 500}}, {}); });
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(shot.At(0, 49), test_art::kBlack);
    EXPECT_EQ(shot.At(0, 50), test_art::kRed);
    EXPECT_EQ(shot.At(319, 230), test_art::kBlack);
    // The top right corner of the picture, just below the upper bar, is (1, 1) in view terms, with
    // y pointing up.
    EXPECT_EQ(screen.WindowToView({320, 50}), Vec2(1, 1));
}

TEST_F(ScreenTest, APageDrawnSmallIsSampledFromItsReducedCopies)
{
    // A hundred stripes a pixel wide over 33 pixels: read from the full picture they would come out as bands of uneven
    // greys, and from an incomplete set of copies not at all.
    static test_art::PaintedPage warmed(test_art::stripes.rule), drawnAtOnce(test_art::stripes.rule);
    // The second page is left out so that it has to load while being drawn, and both routes must
    // give the same grey.
    Page* const pages[] = {&warmed};
    while (screen.WarmUp(pages) < 1)
        std::this_thread::yield();
    for (test_art::PaintedPage* page : {&warmed, &drawnAtOnce}) {
        SCOPED_TRACE(page == &warmed ? "warmed up" : "loaded when drawn");
        const Bitmap shot = Show([&] { list.AddSprite(*page, {}, {{100, 60}, {133, 93}}, {}); });
        // The sprite covers rows 137 to 169, as y points up in the view and the upper bar adds 50.
        // Four pixels at the edges are skipped, where the background may blend in.
        for (int y = 141; y < 166; ++y)
            for (int x = 104; x < 129; ++x)
                ASSERT_NEAR(static_cast<int>(shot.At(x, y) & 0xff), 0x80, 0x10) << x << ", " << y;
    }
}

TEST_F(ScreenTest, TextLooksTheSameAfterEveryGlyphPageHasBeenFilledAndReused)
{
    const auto label = [&] { TextLayout("Wall", {.size = 60}).Draw(list, {}, kView, {}); };
    const Bitmap before = Show(label);
    // Without enough white pixels the comparison below would pass on two empty pictures.
    ASSERT_GT(std::ranges::count(before.pixels, test_art::kWhite), 500);

    // Each width of outline is a set of glyphs of its own.
    const TextLayout flood("MWQG@", {.size = 190});
    // Five large glyphs in 71 outline widths make 355 separate glyphs, meant to push the label's
    // own out of the pages so that they must be made again.
    for (int step = 30; step <= 100; ++step)
        Show([&] { flood.Draw(list, {}, kView, {.outline = static_cast<float>(step) / 200}); });

    const Bitmap after = Show(label);
    for (std::size_t i = 0; i < before.pixels.size(); ++i)
        ASSERT_NEAR(after.pixels[i] & 0xff, before.pixels[i] & 0xff, 4) << "pixel " << i;
}

} // namespace
} // namespace qw
