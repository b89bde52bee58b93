/*
 * Plays sound through SDL_mixer, with its working state in a Device that exists only once Open has
 * succeeded. A track streams as the mixer's music; a one-shot is decoded into a cached chunk and
 * played on a channel that VoicePool picks, under one number shared by the pool, the voices array
 * and the mixer. trackSource and voices record whose sound is whose, so that gain changes and
 * releases find their own. The finished mix passes through the Limiter on the audio thread.
 */
#include "platform/audio/mixer_output.h"

#include "platform/audio/audio_source.h"
#include "platform/audio/limiter.h"
#include "platform/audio/voice_pool.h"
#include "platform/base/assets.h"
#include "platform/base/log.h"
#include "platform/base/milestones.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace qw {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferSamples = 1024;
// Gives a chunk's duration from its size, since Mix_LoadWAV converts to the device's format: 44100
// * 2 * 4 = 352800 bytes a second, so 176400 bytes last half a second.
constexpr double kBytesPerSecond = double{kRate} * kChannels * sizeof(float);
constexpr int kAllVoices = -1;
constexpr int kForever = -1;

int MixerVolume(float gain)
{
    // The clamp matters because a volumeScale may exceed 1, and because Mix_Volume takes a
    // negative number as a query and sets nothing. A gain of 0.5 becomes 64 of 128.
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void ReportUnreadable(const AudioClip& clip)
{
    Log::Report(fmt::format("{}: cannot be played: {}", clip.Asset(), Mix_GetError()));
}

void Limit(void* limiter, Uint8* mix, int bytes)
{
    // The cast relies on the device being opened as AUDIO_F32SYS. A buffer of 1024 stereo frames
    // comes as 8192 bytes, which is 2048 floats.
    static_cast<Limiter*>(limiter)->Apply({reinterpret_cast<float*>(mix), static_cast<size_t>(bytes) / sizeof(float)});
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// With no sound card ALSA prints a screenful of its own, where our one line says it all. It is looked up by name
/// because SDL may have been built without it.
void SilenceAlsa()
{
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(Handler)>(setHandler)(IgnoreAlsaError);
}

} // namespace

/// What exists only while a device is open.
struct MixerOutput::Device {
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    using Chunk = std::unique_ptr<Mix_Chunk, FreeChunk>;

    // The scale is kept so that UpdateGain can work out the channel's volume from a new gain. An
    // entry outlasts its sound, until Release clears it or the next claim overwrites it.
    struct Voice {
        const AudioSource* source = nullptr;
        float volumeScale = 0.0f;
    };

    /// None if the file is damaged, which is reported once.
    Mix_Chunk* Decoded(const AudioClip& clip)
    {
        // A failed load leaves its null entry in the map, which is what keeps the file from being
        // read and reported again.
        const auto [entry, isNew] = effects.try_emplace(clip.Name());
        if (isNew) {
            entry->second.reset(Mix_LoadWAV(Assets::Path(clip.Asset()).c_str()));
            if (!entry->second)
                ReportUnreadable(clip);
            else
                Milestones::Count("sound-bytes", decodedBytes += entry->second->alen);
        }
        return entry->second.get();
    }

    std::unordered_map<std::string, Chunk> effects;
    std::int64_t decodedBytes = 0;
    std::vector<AudioClip> toDecode = AudioClip::AllEffects();
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> track{nullptr, Mix_FreeMusic};
    const AudioSource* trackSource = nullptr;
    VoicePool pool;
    std::array<Voice, VoicePool::kVoices> voices;
    Limiter limiter; // belongs to the audio thread
};

MixerOutput::MixerOutput() : System(Phase::Services) {}

MixerOutput::~MixerOutput()
{
    if (!device_)
        return;
    // The order matters: the callback uses the limiter inside the Device, so it is taken off
    // first, and chunks and music must be freed while the mixer is still open.
    Mix_SetPostMix(nullptr, nullptr);
    device_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerOutput::Open()
{
    if (std::exchange(triedToOpen_, true))
        return device_ != nullptr;

    SilenceAlsa();
    // Remembered so that a failure below shuts down the subsystem only if it was started.
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // Floating-point samples reach the limiter unclipped, however many voices add up.
    if (!hasDriver || Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, kChannels, kBufferSamples, nullptr, 0) != 0) {
        Log::Report(fmt::format("Playing without sound: {}", SDL_GetError()));
        if (hasDriver)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    device_ = std::make_unique<Device>();
    Mix_AllocateChannels(VoicePool::kVoices);
    // The audio thread keeps this address, so the Device must stay where it is until the callback
    // is removed.
    Mix_SetPostMix(Limit, &device_->limiter);
    return true;
}

void MixerOutput::Run()
{
    // The frame number is tested first, so that opening the device also waits for the first frame,
    // unless a sound is played sooner.
    if (Time::FrameNumber() <= 1 || !Open() || device_->toDecode.empty())
        return;
    // An effect that has already been played is in the cache, and its turn costs only a lookup.
    device_->Decoded(device_->toDecode.back());
    device_->toDecode.pop_back();
}

void MixerOutput::OnPause(bool paused)
{
    if (!device_)
        return;
    if (paused) {
        Mix_Pause(kAllVoices);
        Mix_PauseMusic();
    } else {
        Mix_Resume(kAllVoices);
        Mix_ResumeMusic();
    }
}

void MixerOutput::PlayTrack(const AudioSource& source, const AudioClip& clip, bool loop)
{
    if (!Open())
        return;
    device_->track.reset(Mix_LoadMUS(Assets::Path(clip.Asset()).c_str()));
    device_->trackSource = &source;
    // trackSource must be set by now, or UpdateGain would pass the track over and it would start
    // at the previous one's volume.
    UpdateGain(source);
    // Mix_PlayMusic counts plays, so 1 means once; Mix_PlayChannel counts repeats, so there 0
    // means once.
    if (!device_->track || Mix_PlayMusic(device_->track.get(), loop ? kForever : 1) != 0)
        ReportUnreadable(clip);
}

void MixerOutput::StopTrack(const AudioSource& source)
{
    if (!device_ || device_->trackSource != &source)
        return;
    // Freeing the music also halts it.
    device_->track.reset();
    device_->trackSource = nullptr;
}

void MixerOutput::PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale)
{
    Mix_Chunk* chunk = Open() ? device_->Decoded(clip) : nullptr;
    if (!chunk)
        return;
    if (const std::optional<int> voice =
            device_->pool.Claim(clip.Name(), Time::RealNow(), chunk->alen / kBytesPerSecond)) {
        device_->voices[*voice] = {&source, volumeScale};
        // The old sound is cut before the channel takes its new volume, so that its tail is not
        // heard at the wrong level.
        Mix_HaltChannel(*voice);
        Mix_Volume(*voice, MixerVolume(source.Gain() * volumeScale));
        Mix_PlayChannel(*voice, chunk, 0);
    }
}

void MixerOutput::UpdateGain(const AudioSource& source)
{
    if (!device_)
        return;
    if (device_->trackSource == &source)
        Mix_VolumeMusic(MixerVolume(source.Gain()));
    for (int voice = 0; voice < VoicePool::kVoices; ++voice)
        if (device_->voices[voice].source == &source)
            Mix_Volume(voice, MixerVolume(source.Gain() * device_->voices[voice].volumeScale));
}

void MixerOutput::Release(const AudioSource& source)
{
    StopTrack(source);
    for (int voice = 0; device_ && voice < VoicePool::kVoices; ++voice) {
        if (device_->voices[voice].source == &source) {
            Mix_HaltChannel(voice);
            // The address is forgotten because a later source could be created at the same one and
            // be taken for the owner.
            device_->voices[voice] = {};
        }
    }
}

} // namespace qw
