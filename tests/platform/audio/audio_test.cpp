/*
 * Checks sound from the scene component down to the samples. The fixture loads a source from
 * markup, and its tests either read what the silent output noted or switch to the mixer and
 * measure what SDL's disk driver writes to a file. Voice allocation and peak limiting are tested
 * directly, with made-up times and samples.
 */
#include "platform/audio/audio_source.h"
#include "platform/audio/limiter.h"
#include "platform/audio/mixer_output.h"
#include "platform/audio/silent_output.h"
#include "platform/audio/voice_pool.h"
#include "platform/base/content_error.h"
#include "support/temp_folder.h"
#include "support/world_test.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

namespace qw {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class AudioTest : public WorldTest {
protected:
    AudioTest() { AddTypes<AudioSource>(); }
    // The environment belongs to the whole process, so a driver left set here would carry over
    // into later tests.
    ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

    AudioSource& LoadSource()
    {
        Load(R"(<AudioSource name="Speaker" clip="music/boss" loop="true"/>)");
        return SceneObject::Find("Speaker")->Require<AudioSource>();
    }

    void UseDriver(const char* driver)
    {
        // Both variables are set before the mixer output is created, because SDL reads them when
        // its audio starts.
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        world.Provide<AudioOutput>(std::make_unique<MixerOutput>());
    }

    /// The peak of the next 0.2 s that the disk driver records, after what was already on its way.
    float ListenForPeak() const
    {
        // At 44.1 kHz in stereo this is about 93 ms of sound mixed before the caller's last
        // change, and reading it would blur the result. The 17640 samples after it are the 0.2 s
        // measured.
        constexpr size_t kSamplesOnTheirWay = 8192;
        std::vector<float> samples(17640);
        const size_t from = std::filesystem::file_size(recording) + kSamplesOnTheirWay * sizeof(float);
        const size_t bytes = samples.size() * sizeof(float);
        // The driver writes at its own pace, so the file has to grow past the end of the window
        // before it is read.
        while (std::filesystem::file_size(recording) < from + bytes)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::ifstream(recording, std::ios::binary).seekg(from).read(reinterpret_cast<char*>(samples.data()), bytes);
        // The projection affects the comparison alone: max still returns the signed sample, such
        // as -0.8, hence the outer abs.
        return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
    }

    // Must stay declared before the recording path, which is initialised from it.
    const TempFolder scratch;
    const std::filesystem::path recording = scratch.path / "recording.raw";
};

TEST_F(AudioTest, AnUnknownClipStopsTheLoad)
{
    EXPECT_THAT([&] { Load(R"(<AudioSource name="Speaker" clip="music/polka"/>)"); },
                ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("test.xml:1"), HasSubstr("music/polka"))));
}

TEST_F(AudioTest, ADeactivatedSourceFallsSilent)
{
    AudioSource& source = LoadSource();
    const SilentOutput& output = world.Use<SilentOutput>();
    source.Play();
    EXPECT_EQ(output.track, "music/boss");

    source.SetActive(false);
    source.PlayOneShot(AudioClip("effects/click"));
    EXPECT_EQ(output.track, "");
    EXPECT_TRUE(output.oneShots.empty());
}

TEST_F(AudioTest, NoDeviceMeansSilenceAndOneReport)
{
    UseDriver("none");
    AudioSource& source = LoadSource();
    testing::internal::CaptureStderr();
    source.Play();
    source.PlayOneShot(AudioClip("effects/click"));
    source.SetVolume(0.5f);
    RunFrames(3);
    world.SetPaused(true);
    // The pattern has to match the whole captured text and allows a single line break at its end,
    // so a second report from a later call would fail.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("[^\n]*without sound[^\n]*\n"));
}

TEST_F(AudioTest, TheDeviceHearsTracksAndEffectsUnlessMutedOrPaused)
{
    UseDriver("disk");
    AudioSource& source = LoadSource();
    source.Play();
    EXPECT_GT(ListenForPeak(), 0.05f);
    source.Stop();
    EXPECT_EQ(ListenForPeak(), 0.0f);

    for (const AudioClip& clip : AudioClip::AllEffects())
        source.PlayOneShot(clip);
    // With all effects sounding together the mix must still stay below full scale.
    EXPECT_THAT(ListenForPeak(), testing::AllOf(testing::Gt(0.3f), testing::Lt(1.0f)));

    source.Play();
    source.SetMute(true);
    EXPECT_EQ(ListenForPeak(), 0.0f);
    // Unmuting before the pause makes the next silence prove the pause and not the mute.
    source.SetMute(false);
    world.SetPaused(true);
    EXPECT_EQ(ListenForPeak(), 0.0f);
    world.SetPaused(false);
    EXPECT_GT(ListenForPeak(), 0.05f);
}

TEST(VoicePoolTest, AHailOfOneSoundLeavesTheOthersAlone)
{
    VoicePool pool;
    const int fanfare = pool.Claim("fanfare", 0.0, 10.0).value();
    std::set<int> voices;
    // The fifty blasts start within 2.5 s and last 20 s, so none ends in time to free a voice.
    // They have to share the clip's own quota, and a repeat 10 ms after a blast is refused.
    for (int volley = 0; volley < 50; ++volley) {
        voices.insert(pool.Claim("blast", volley * 0.05, 20.0).value());
        EXPECT_FALSE(pool.Claim("blast", volley * 0.05 + 0.01, 20.0));
    }
    EXPECT_EQ(voices.size(), VoicePool::kVoicesPerClip);
    EXPECT_FALSE(voices.contains(fanfare));
}

TEST(VoicePoolTest, WhenFullTheSoundNearestItsEndGivesWay)
{
    VoicePool pool;
    const int brief = pool.Claim("brief", 0.0, 1.0).value();
    for (int i = 1; i < VoicePool::kVoices; ++i)
        EXPECT_NE(pool.Claim(std::to_string(i), 0.0, 5.0), brief);
    // At 0.5 s the first sound has half a second left and the others 4.5 s, so its voice is the
    // one taken.
    EXPECT_EQ(pool.Claim("late", 0.5, 1.0), brief);
}

TEST(LimiterTest, HoldsPeaksDownAndThenRecovers)
{
    std::vector<float> samples(44100 * 2, 0.5f);
    // Samples alternate between two channels, so this is the second channel of frame 50, and
    // sample 99 belongs to the frame before the peak.
    samples[101] = -3.0f;
    Limiter().Apply(samples);
    EXPECT_EQ(samples[99], 0.5f);
    EXPECT_GE(samples[101], -1.0f);
    // Fifty frames after the peak the gain is still near 1/3, which turns 0.5 into about 0.17. By
    // the end of the second it has to be back at exactly 1.
    EXPECT_LT(samples[200], 0.2f);
    EXPECT_EQ(samples.back(), 0.5f);
}

} // namespace
} // namespace qw
