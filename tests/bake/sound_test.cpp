/*
 * Bakes effect recipes and tunes to sound files and checks caching, error messages and looping.
 * The bake tests write sources below audio, then run the fixture's Bake or compare the text from
 * BakeFailure. The last test needs no folder and calls Waveform directly.
 */
#include "bake/waveform.h"
#include "bake_fixture.h"

namespace qw::bake {
namespace {

using SoundTest = BakeFixture;
using testing::HasSubstr;

// Four beats at 240 a minute make a loop of one second. Tests append the notes.
constexpr const char* kTune = "X:1\n% beats: 4\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\n";

TEST_F(SoundTest, OnlyChangedSoundsAreBakedAgainAndAlwaysAlike)
{
    const std::string hiss = "effect hiss 0\n0 0 swell 0.1 wind 300-900\n0,0.1 -3 notes 9 c\n";
    Put("audio/effects/a.sounds", hiss + "effect beep 0\n0 0 hold 0.1 sine 440\n");
    Put("audio/music/it's $(a) tune.abc", kTune + std::string("CDEF|\n"));
    Bake();
    const auto bytes = [&] {
        return ReadFile(baked / "audio/effects/hiss.ogg") + ReadFile(baked / "audio/music/it's $(a) tune.ogg");
    };
    const std::string first = bytes();

    Put("audio/effects/a.sounds", "# moved down\n" + hiss + "effect beep 0\n0 0 hold 0.1 sine 880\n");
    // The comment line moves both effects down, but just beep changes its recipe, so hiss and the
    // tune still come from the cache.
    EXPECT_EQ(Bake(), 1);

    // With the cache gone everything is baked anew, so equal bytes prove that the result depends
    // on the sources alone, even for noise.
    fs::remove_all(root / "cache");
    Bake();
    EXPECT_TRUE(bytes() == first);
}

TEST_F(SoundTest, RecipeFaultsAreReportedWithFileAndLine)
{
    const std::pair<std::string, std::string> cases[] = {
        {"0 0 hold 0.1 sine 440", ":1: expected 'effect"},
        {"effect ../up 0", ":1: expected 'effect"},
        {"\neffect a 0", ":2: effect 'a' has no layers"},
        {"effect a 0\n0 0 hold 0.1 > lowpass 900", ":2: expected 'STARTS"},
        {"effect a 0\n0,soon 0 hold 0.1 sine 440", ":2: expected a start"},
        {"effect a 0\n0 0 hold 0.1 kazoo 440", ":2: sox failed: FAIL synth"},
        {"effect a 0\n0 0 hold 0.1 sine 440 > vol 0", ":2: makes no sound"},
        {"effect a 0\n0 0 notes 9 c\neffect a 0\n0 0 notes 9 d", ":3: there is already"},
    };
    for (const auto& [recipe, expected] : cases) {
        Put("audio/effects/a.sounds", recipe);
        EXPECT_THAT(BakeFailure(), HasSubstr("a.sounds" + expected));
    }
}

TEST_F(SoundTest, ATuneThatWouldNotLoopIsRefused)
{
    // The second tune has a bar of three beats in 4/4. The third lasts 64 beats at 240 a minute,
    // which is 16 s.
    const std::pair<std::string, std::string> cases[] = {
        {"X:1\nK:C\nCDEF|\n", "expected the lines"},
        {kTune + std::string("CDEF|CDE|CDEF|\n"), "abc2midi: Warning"},
        {"X:1\n% beats: 64\nL:1/4\nQ:1/4=240\nM:4/4\nK:C\nCDEF|\n", "a loop of 16.0 s"},
    };
    for (const auto& [tune, expected] : cases) {
        Put("audio/music/a.abc", tune);
        EXPECT_THAT(BakeFailure(), HasSubstr(expected));
    }
}

TEST(WaveformTest, ALoopsTailRingsOverItsBeginning)
{
    // Two channels make three frames. Keeping two frames folds the third onto the first: 1 + 10
    // and 2 + 20.
    Waveform loop{2, {1, 2, 3, 4, 10, 20}};
    loop.WrapTail(2.0 / Waveform::kRate);
    EXPECT_THAT(loop.samples, testing::ElementsAre(11, 22, 3, 4));
}

} // namespace
} // namespace qw::bake
