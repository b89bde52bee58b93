#pragma once

#include "platform/render/page.h"
#include "platform/render/sprite.h"

namespace qw::test_art {

inline constexpr std::uint32_t kRed = 0xffff0000;
inline constexpr std::uint32_t kBlue = 0xff0000ff;
inline constexpr std::uint32_t kWhite = 0xffffffff;
inline constexpr std::uint32_t kBlack = 0xff000000;

/// A page of 100 x 100 pixels painted by a rule, and one sprite of all of it with its pivot in the middle.
struct PaintedPage : Page {
    static constexpr int kSide = 100;

    explicit PaintedPage(std::uint32_t (*rule)(int x, int y), SpriteBorder border = {})
        : rule(rule), info{"test", this, {{0, 0}, {1, 1}}, Vec2{kSide}, Vec2{kSide / 2}, border}
    {
    }

    Bitmap Load() override
    {
        Bitmap bitmap(kSide, kSide);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                bitmap.At(x, y) = rule(x, y);
        return bitmap;
    }
    bool IsShownReduced() const override { return true; }
    operator Sprite() const { return Sprite(&info); }

    std::uint32_t (*rule)(int x, int y);
    SpriteInfo info;
};

inline PaintedPage white([](int, int) { return kWhite; });
/// Red at the top left, blue at the top right, and nothing below.
inline PaintedPage flag([](int x, int y) { return y >= 50 ? 0 : x < 50 ? kRed : kBlue; });
/// Blue, with a red border of 10 at the left and 20 at the top.
inline PaintedPage panel([](int x, int y) { return x < 10 || y < 20 ? kRed : kBlue; }, {.left = 10, .top = 20});
/// Black and white lines, a pixel wide.
inline PaintedPage stripes([](int x, int) { return x % 2 ? kWhite : kBlack; });

} // namespace qw::test_art
