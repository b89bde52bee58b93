/*
 * Checks how marked-up text is parsed, wrapped, shrunk and drawn, and that a quit may cut the font
 * warm-up short. Parsing yields plain text plus spans that are looked up by index; a layout takes
 * text, a style and an optional box, then reports its size, lines and overflow or draws itself
 * into a list. The glyph atlas is one shared instance, so the drawing test compares its paint
 * count before and after rather than with a fixed number. The quit test forks, because ending the
 * process is itself what it tries out.
 */
#include "platform/render/draw_list.h"
#include "platform/text/fonts.h"
#include "platform/text/glyph_atlas.h"
#include "platform/text/marked_text.h"
#include "platform/text/text_layout.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>
#include <vector>

namespace qw {
namespace {

TEST(Markup, NestedTagsColourAndSizeTheirOwnStretch)
{
    // Indexes 0 to 4 of the plain text are a to e. The alpha byte 80 is 128 / 255, about 0.502,
    // hence the tolerance. The c carries colour, bold and size at once, while d has already lost
    // the last two.
    const auto marked = MarkedText::Parse("a<color=#ff000080>b<b><size=8>c</size></b>d</color>e");

    EXPECT_EQ(marked.plain, "abcde");
    EXPECT_FALSE(marked.SpanAt(0).color);
    ASSERT_TRUE(marked.SpanAt(1).color);
    EXPECT_EQ(marked.SpanAt(1).color->r, 1);
    EXPECT_NEAR(marked.SpanAt(1).color->a, 0.5f, 0.01f);
    EXPECT_TRUE(marked.SpanAt(2).bold && marked.SpanAt(2).color);
    EXPECT_EQ(marked.SpanAt(2).size, 8);
    EXPECT_FALSE(marked.SpanAt(3).bold || marked.SpanAt(3).size);
    EXPECT_FALSE(marked.SpanAt(4).color);
}

TEST(Markup, WhatIsNotSoundMarkupShowsAsWritten)
{
    // Rejected markup must come back whole: an unmatched, crossed, unknown or out-of-range tag
    // loses none of its characters.
    for (const char* text :
         {"1 < 2 > 0", "<b>open", "closed</b>", "<b><size=9>crossed</b></size>", "<i>x</i>", "<",
          "<color=#12>x</color>", "<color=#gggggg>x</color>", "<size=0>x</size>", "<size=99999999999>x</size>", "<>"})
        EXPECT_EQ(MarkedText::Parse(text).plain, text);
    EXPECT_EQ(MarkedText::Parse("<b>a < b</b>").plain, "a < b");
}

TEST(TextLayout, EveryScriptHasItsGlyphsAndWrapsBetweenWords)
{
    const std::pair<const char*, const char*> samples[] = {
        {"th", "นักธนูห้าคนปกป้องกำแพงปราสาทจากเหล่าสัตว์ประหลาด"},   {"ko", "다섯 명의 궁수가 몬스터로부터 성벽을 지킵니다"},
        {"zh-TW", "五名弓箭手守護城牆，抵禦一波又一波的怪物"}, {"ja", "五人の射手がモンスターから城壁を守ります"},
        {"ru", "Пять лучников защищают стену от чудовищ"},     {"vi", "Năm cung thủ bảo vệ tường thành khỏi quái vật"},
        {"en", "Five archers hold the wall against monsters"},
    };
    for (const auto& [language, text] : samples) {
        SetTextLanguage(language);
        for (const Typeface face : {Typeface::Label, Typeface::Heading}) {
            // The height is unbounded, so text that is too wide for 300 has to gain lines.
            const TextLayout layout(text, {.face = face, .size = 32}, {300, kUnbounded});
            EXPECT_EQ(layout.MissingGlyphs(), 0) << language;
            EXPECT_GT(layout.LineCount(), 1) << language;
            EXPECT_FALSE(layout.Overflows()) << language;
        }
    }
    EXPECT_EQ(TextLayout("a\U0010FFF0", {}).MissingGlyphs(), 1);
    // The two stray bytes are not valid UTF-8, yet they must take up width instead of vanishing.
    EXPECT_GT(TextLayout("broken \xff\xc3", {}).Size().x, TextLayout("broken ", {}).Size().x);
}

TEST(TextLayout, ShrinksNoFurtherThanItMustAndReportsOverflow)
{
    const char* text = "Upgrade the castle wall";
    const Vec2 box{220, 80};
    const TextLayout fitted(text, {.size = 60, .minSize = 10}, box);
    EXPECT_FALSE(fitted.Overflows());
    EXPECT_EQ(fitted.LineCount(), 2);
    // One unit above the fitted size must already overflow, which proves that the fit did not
    // shrink further than needed.
    EXPECT_TRUE(TextLayout(text, {.size = fitted.FittedSize() + 1}, box).Overflows());

    const TextLayout tooBig(text, {.size = 60, .minSize = 50}, box);
    EXPECT_TRUE(tooBig.Overflows());
    EXPECT_EQ(tooBig.FittedSize(), 50);

    const TextLayout oneWord("Fortification", {.size = 60, .minSize = 10}, {200, 500});
    EXPECT_EQ(oneWord.LineCount(), 1) << "shrinking comes before cutting a word";

    const TextLayout measured(text, {});
    // A box of exactly the measured size must not wrap, so measuring and fitting have to agree
    // without a rounding gap.
    const TextLayout inOwnSize(text, {}, measured.Size());
    EXPECT_EQ(inOwnSize.LineCount(), 1);
    EXPECT_FALSE(inOwnSize.Overflows());
}

TEST(TextLayout, SizeTagsAreInTheUnitsOfTheStyle)
{
    const Vec2 tagged = TextLayout("<size=8>Wall</size>", {.size = 16}).Size();
    const Vec2 plain = TextLayout("Wall", {.size = 8}).Size();
    EXPECT_NEAR(tagged.x, plain.x, 0.1f);
    EXPECT_NEAR(tagged.y, plain.y, 0.1f);
}

TEST(TextLayout, ChangingNumbersPaintNothingAndShareOneBatch)
{
    DrawList list;
    list.Begin({{-960, -540}, {960, 540}}, {1280, 720});
    const auto draw = [&](const std::string& text) {
        TextLayout(text, {.face = Typeface::Heading, .size = 46})
            .Draw(list, {{1, 0}, {0, 1}, {0, 0}}, {}, {.outline = TextPaint::kOutline});
    };
    // This number holds all ten digits and the comma, so the numbers drawn below find their glyphs
    // already painted at this size and outline.
    draw("1,234,567,890");
    const std::size_t painted = GlyphAtlas::Instance().PaintCount();
    for (int damage = 1; damage < 5000; damage += 37)
        draw(std::to_string(damage));
    list.End();

    // Without this check the next one would also hold if nothing had been painted at all.
    EXPECT_GT(painted, 0u);
    EXPECT_EQ(GlyphAtlas::Instance().PaintCount(), painted);
    EXPECT_EQ(list.Batches().size(), 1u);
}

// The fonts are warmed up on another thread while the window opens, and a game that cannot open one quits at once.
TEST(FontWarmUp, AQuitWhileItRunsIsAnOrderlyOne)
{
    // The quits are spread from 0 to 47 * 6 = 282 ms after the start of the warm-up, to catch it
    // at different stages.
    constexpr int kQuits = 48;
    constexpr auto kStep = std::chrono::milliseconds(6);
    std::vector<pid_t> children;
    for (int quit = 0; quit < kQuits; ++quit) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Fonts::WarmUpInBackground();
            std::this_thread::sleep_for(quit * kStep);
            // std::exit destroys static objects while the background thread may still be running;
            // _exit would skip that and test nothing.
            std::exit(0);
        }
        children.push_back(child);
    }
    for (size_t quit = 0; quit < children.size(); ++quit) {
        int status = 0;
        waitpid(children[quit], &status, 0);
        // A child killed by a signal fails WIFEXITED, and the exit code has a meaning only when
        // that holds.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "quit after " << quit * kStep.count() << " ms";
    }
}

} // namespace
} // namespace qw
