/*
 * Checks command-line parsing and frame pacing without a window or a real clock. Option cases go
 * through one helper that supplies the program name, and the pacer is fed time points computed
 * from its own due time.
 */
#include "platform/app/frame_pacer.h"
#include "platform/app/options.h"

#include <gmock/gmock.h>

namespace qw {
namespace {

using namespace std::chrono_literals;

Options Parse(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "game");
    return ParseOptions(arguments, {"game", "1.2.3", "A game."});
}

TEST(Options, ReadsWhatIsKnownAndRefusesTheRest)
{
    const Options options = Parse({"--fullscreen", "--save-dir", "my saves"});
    EXPECT_TRUE(options.fullscreen);
    EXPECT_EQ(options.saveDir, "my saves");
    EXPECT_FALSE(options.reply);
    EXPECT_EQ(Parse({"--version"}).reply, "game 1.2.3\n");
    EXPECT_THAT(Parse({"--help"}).reply, testing::Optional(testing::HasSubstr("--save-dir")));

    EXPECT_THROW(Parse({"--windowed"}), std::runtime_error);
    EXPECT_THROW(Parse({"--save-dir"}), std::runtime_error);
    EXPECT_THROW(Parse({"--save-dir", ""}), std::runtime_error);
}

TEST(FramePacer, JitterLeavesTheBeatAloneAndAStallMakesOneLongFrame)
{
    const FramePacer::Clock::time_point start{};
    FramePacer pacer(start);
    for (int frame = 0; frame < 60; ++frame)
        EXPECT_EQ(pacer.BeginFrame(pacer.Due() + frame % 5 * 1ms, 60), 1.0f / 60);
    // Sixty beats of 1/60 s end one second after the start, so frames that begin 0 to 4 ms late
    // must not push the schedule back.
    EXPECT_LT(std::chrono::abs(pacer.Due() - (start + 1s)), 1us);

    const auto afterStall = pacer.Due() + 100ms;
    // The frame starts 100 ms late, so it lasts that delay plus one normal frame, about 0.117 s.
    EXPECT_NEAR(pacer.BeginFrame(afterStall, 60), 0.1f + 1.0f / 60, 1e-5f);
    EXPECT_GT(pacer.Due(), afterStall + 16ms);
}

} // namespace
} // namespace qw
