/*
 * Drives the sound manager with a silent output that records each effect, with its volume and
 * time, and the current track with its volume. The tests cover which effects drop out within one
 * frame, which delays follow real time and which game time, how an interrupted fade ends, and the
 * mute switches.
 */
#include "core/record_test.h"
#include "core/sound_manager.h"
#include "platform/audio/silent_output.h"
#include "platform/content/type_info.h"

#include <set>

namespace qw {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;

class SoundManagerTest : public RecordTest {
protected:
    // Runs after the member initialisers below, so SilentOutput is already in place for this first
    // frame. That frame is also why kStart is one frame and not 0.
    SoundManagerTest() { world->RunFrame(); }

    static auto Heard(const char* clip, float volume) { return FieldsAre(clip, volume, testing::_); }
    static auto HeardAfter(double seconds, const char* clip, float volume)
    {
        // An effect is heard on a frame, not at its exact due time. The window reaches from half a
        // frame before that time to one and a half frames after it.
        return FieldsAre(clip, volume, DoubleNear(kStart + seconds + Time::kFrame / 2, Time::kFrame));
    }

    static constexpr double kStart = Time::kFrame;
    SilentOutput& output = world->Use<SilentOutput>();
    Handle<SoundManager> sound = SoundManager::instance;
};

TEST_F(SoundManagerTest, EveryBakedEffectIsPlayedByAnOperationOfItsOwn)
{
    std::multiset<std::string> heard, baked;
    const auto listen = [&] {
        RunSeconds(1.1f);
        // Only the first effect counts, since some operations repeat theirs. Running 1.1 seconds
        // first lets the repeats end before the list is cleared.
        if (!output.oneShots.empty())
            heard.insert(output.oneShots.front().clip);
        output.oneShots.clear();
    };
    // Goes through the operations by name, so a new one ending in Sound is covered without a
    // change here. AttackSound is left out because it plays another effect for each of its values,
    // which the next loop tries one by one.
    for (const auto& operation : SoundManager::StaticType().operations) {
        if (operation.name.ends_with("Sound") && operation.name != "AttackSound") {
            operation.invoke(*sound, std::vector<std::string>{"1"});
            listen();
        }
    }
    for (size_t attack = 0; attack <= Index(AttackSoundVar::Tick); ++attack) {
        sound->AttackSound(static_cast<AttackSoundVar>(attack));
        listen();
    }
    for (const AudioClip& clip : AudioClip::AllEffects())
        if (!clip.Name().starts_with("effects/perk_")) // The perks' objects play these themselves.
            baked.insert(clip.Name());
    // Comparing multisets also fails when two operations play the same effect.
    EXPECT_EQ(heard, baked);
}

TEST_F(SoundManagerTest, OnlyTheFirstDebouncedEffectOfAFrameIsHeard)
{
    // In the first frame Slash comes first and holds back click, success and smith, while the
    // error is heard regardless. In the second, None plays nothing and yet holds back the success
    // sound. In the third, two clicks are heard as one.
    sound->AttackSound(AttackSoundVar::Slash);
    sound->ClickSound();
    sound->SuccessSound();
    sound->SmithPutItemSound();
    sound->ErrorSound();
    world->RunFrame();
    sound->AttackSound(AttackSoundVar::None);
    sound->SuccessSound();
    world->RunFrame();
    sound->ClickSound();
    sound->ClickSound();
    EXPECT_THAT(output.oneShots,
                ElementsAre(Heard("effects/slash", 0.6f), Heard("effects/error", 1), Heard("effects/click", 1)));
}

TEST_F(SoundManagerTest, RepeatsFollowRealTime)
{
    Time::SetScale(0);
    sound->SkillBladeSound(1.0f);
    EXPECT_TRUE(output.oneShots.empty());
    RunSeconds(2);
    const char* blade = "effects/skill_blade";
    // In each entry the first number is the time in seconds and the last one the volume; 0.35
    // serves as both by coincidence. All three plays come although game time stands still.
    EXPECT_THAT(output.oneShots, ElementsAre(HeardAfter(0, blade, 0.35f), HeardAfter(0.35, blade, 0.35f),
                                             HeardAfter(0.7, blade, 0.35f)));
}

TEST_F(SoundManagerTest, AChangeOfTrackFadesInRealTimeAndRestsInGameTime)
{
    Time::SetScale(0);
    sound->FadeOutAndPlayMusic(1, MusicLocation::Boss);
    // The fade of one second runs on at scale 0 and is nearly over. An even fall from 0.85 would
    // still stand at 0.17 here, so the volume drops faster than that.
    RunSeconds(0.8f);
    EXPECT_EQ(output.track, "music/lobby");
    EXPECT_NEAR(output.trackVolume, 0.04f, 0.02f);
    RunSeconds(2);
    EXPECT_EQ(output.track, "");

    // The rest did not end during two real seconds at scale 0. At double speed 0.2 seconds make
    // 0.4 of game time, which is too short, and 0.3 make 0.6, which is enough.
    Time::SetScale(2);
    RunSeconds(0.2f);
    EXPECT_EQ(output.track, "");
    RunSeconds(0.1f);
    EXPECT_EQ(output.track, "music/boss");
    EXPECT_EQ(output.trackVolume, 0.85f);
}

TEST_F(SoundManagerTest, LeavingALostBattleDuringItsFadeStillBringsTheLobbyMusic)
{
    sound->PlayBGM(MusicLocation::Dungeon);
    sound->FadeOutMusic(1.5f);
    RunSeconds(0.3f);
    // This comes 0.3 seconds into a fade of 1.5. The three seconds that follow would show the
    // first fade if it were still running and silenced the lobby track.
    sound->FadeOutAndPlayMusic(0.01f, MusicLocation::Lobby);
    RunSeconds(3);
    EXPECT_EQ(output.track, "music/lobby");
    EXPECT_EQ(output.trackVolume, 0.85f);

    sound->FadeOutMusic(0.01f);
    world->RunFrame();
    EXPECT_EQ(output.track, "");
    // After a fade the source has its full volume back, so the next track does not start silent.
    EXPECT_EQ(sound->BGMSource->Volume(), 0.85f);
}

TEST_F(SoundManagerTest, BattlesDrawFromAllTheirTracks)
{
    std::set<std::string> tracks;
    for (int battle = 0; battle < 20; ++battle) {
        sound->PlayBGM(MusicLocation::Battle);
        tracks.insert(output.track);
    }
    // The set is sorted, so the expected names stand in alphabetical order, not in the order
    // drawn.
    EXPECT_THAT(tracks, ElementsAre("music/battle_gallop", "music/battle_march"));
}

TEST_F(SoundManagerTest, EachMuteSwitchSilencesItsOwnSource)
{
    for (const bool musicOff : {true, false}) {
        Data().bgmMute = musicOff;
        Data().sfxMute = !musicOff;
        sound->SetSoundMute();
        sound->BuySound();
        EXPECT_EQ(output.trackVolume, musicOff ? 0.0f : 0.85f);
        // A muted effect still reaches the output, at volume 0, so there is an entry to read in
        // both rounds.
        EXPECT_EQ(output.oneShots.back().volume, musicOff ? 1.0f : 0.0f);
    }
}

} // namespace
} // namespace qw
