/*
 * Renders small scenes and compares single pixels with the colours that sprites, masks and lines
 * should give. A test places objects around a camera with a black background, stores one
 * screenshot in `shot` and then reads it back by world position, so the scene must be complete
 * before the picture is taken. The last test takes no picture and checks computed bounds and a
 * load error instead.
 */
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/screenshot.h"
#include "platform/render/sprite_renderer.h"
#include "support/test_art.h"
#include "support/world_test.h"

namespace qw {
namespace {

using namespace test_art;

/// Looks at real pixels.
class ScreenshotTest : public WorldTest {
protected:
    ScreenshotTest()
    {
        camera.background = {0, 0, 0, 1};
        camera.SetPosition({1, 1});
    }

    SpriteRenderer& Show(Sprite sprite, Vec2 position)
    {
        auto& renderer = SceneObject::Create("Sprite").Add<SpriteRenderer>();
        renderer.sprite = sprite;
        renderer.SetPosition(position);
        return renderer;
    }

    std::uint32_t At(float x, float y) const
    {
        const Vec2 point = camera.WorldToScreenPoint({x, y});
        // Screen points count y upwards while the bitmap's rows count from the top: with a height
        // of 100, y 0 is row 99.
        return shot.At(static_cast<int>(point.x), shot.height - 1 - static_cast<int>(point.y)) | kBlack;
    }

    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    Bitmap shot;
};

TEST_F(ScreenshotTest, SpritesAreUprightAndTakeFlipsTintsFlashesAndLight)
{
    Show(flag, {0, 0});
    Show(flag, {2, 0}).flipX = true;
    Show(flag, {4, 0}).flash = 1;
    Show(white, {6, 0}).color = {0, 0, 1, 1};
    Show(flag, {6, 0}).additive = true;
    Show(white, {8, 0}).SetEnabled(false);
    shot = TakeScreenshot();

    EXPECT_EQ(At(-0.25f, 0.25f), kRed);
    EXPECT_EQ(At(0.25f, 0.25f), kBlue);
    EXPECT_EQ(At(0.25f, -0.25f), kBlack);
    EXPECT_EQ(At(2.25f, 0.25f), kRed);
    EXPECT_EQ(At(4.25f, 0.25f), kWhite);
    EXPECT_EQ(At(4.25f, -0.25f), kBlack);
    // The additive flag lies over the blue square, and its upper left quarter is red, so both
    // colours add up.
    EXPECT_EQ(At(5.75f, 0.25f), kRed | kBlue);
    EXPECT_EQ(At(8, 0), kBlack);
}

TEST_F(ScreenshotTest, SlicesKeepTheirBorderAndTinySpritesDoNotShimmer)
{
    Show(panel, {0, 0}).drawSize = {4, 4};
    Show(stripes, {5, 0}).Object().SetLocalScale(0.23f);
    shot = TakeScreenshot();

    // The panel spans -2 to 2, so these points lie 0.05 and 0.15 inside its left edge, on either
    // side of where the border ends.
    EXPECT_EQ(At(-1.95f, 0), kRed);
    EXPECT_EQ(At(-1.85f, 0), kBlue);
    EXPECT_EQ(At(0, 1.85f), kRed);
    EXPECT_EQ(At(0, 1.75f), kBlue);
    for (float x = 4.92f; x < 5.08f; x += 0.01f)
        EXPECT_NEAR(At(x, 0) & 0xff, 0x80, 4);
}

TEST_F(ScreenshotTest, AMaskCutsOnlyWithinItsOrdersAndALineJoinsItsPoints)
{
    SceneObject& window = SceneObject::Create("Mask");
    window.SetLocal({.size = {10, 1}, .pivot = {0.5f, 0}});
    auto& mask = window.Add<SpriteMask>();
    mask.frontOrder = 1;
    Show(white, {0, 0}).mask = &mask;
    SpriteRenderer& inFront = Show(white, {2, 0});
    inFront.mask = &mask;
    inFront.order = 2;
    auto& line = SceneObject::Create("Line").Add<LineRenderer>();
    line.SetPosition({-5, 0});
    line.SetPoint(0, {4, 0});
    line.SetPoint(1, {6, 2});
    shot = TakeScreenshot();

    EXPECT_EQ(At(0, 0.25f), kWhite);
    EXPECT_EQ(At(0, -0.25f), kBlack);
    EXPECT_EQ(At(2, -0.25f), kWhite);
    // Halfway from (4, 0) to (6, 2): the points are world places, which the object's own position
    // of (-5, 0) does not shift.
    EXPECT_EQ(At(5, 1), kWhite);
    EXPECT_EQ(At(5, 1.2f), kBlack);
}

TEST_F(ScreenshotTest, BoundsFollowAHiddenSpriteAndUnknownSpritesStopTheLoad)
{
    SpriteRenderer& renderer = Show(white, {0, 0});
    renderer.SetActive(false);
    renderer.Object().SetLocal({.pos = {3, 0}, .scale = {-2, 1}});
    // A width of 1 scaled by -2 around x = 3 gives 2 to 4, with the smaller corner still first.
    EXPECT_EQ(renderer.Bounds(), (Rect{{2, -0.5f}, {4, 0.5f}}));

    AddTypes<SpriteRenderer>();
    EXPECT_THAT([&] { Load("<SpriteRenderer name='A' sprite='no/such'/>"); },
                testing::ThrowsMessage<ContentError>(testing::ContainsRegex("test.xml:1.*no/such")));
}

} // namespace
} // namespace qw
