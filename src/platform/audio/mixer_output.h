#pragma once

#include "platform/audio/audio_output.h"
#include "platform/scene/world.h"

#include <memory>

namespace qw {

/// Sound through the machine's audio device; silence if it has none. Tracks are streamed. Effects are decoded one a
/// frame, starting after the first picture, or at once when one is needed sooner. Everything waits while the world is
/// paused.
class MixerOutput : public AudioOutput, public System {
public:
    MixerOutput();
    ~MixerOutput() override;

    void PlayTrack(const AudioSource& source, const AudioClip& clip, bool loop) override;
    void StopTrack(const AudioSource& source) override;
    void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) override;
    void UpdateGain(const AudioSource& source) override;
    void Release(const AudioSource& source) override;

    void Run() override;
    void OnPause(bool paused) override;

private:
    struct Device;

    /// Tries once to open the device, and tells whether there is one.
    bool Open();

    std::unique_ptr<Device> device_;
    bool triedToOpen_ = false;
};

} // namespace qw
