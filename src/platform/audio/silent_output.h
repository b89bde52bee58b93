#pragma once

#include "platform/audio/audio_output.h"

#include <deque>

namespace qw {

/// Plays nothing and remembers what it was asked to play. Tests reach it with `world.Use<SilentOutput>()`.
class SilentOutput : public AudioOutput {
public:
    struct OneShot {
        std::string clip;
        float volume = 0.0f; ///< As it would be heard: 0 on a muted source.
        double realTime = 0.0;
    };

    void PlayTrack(const AudioSource& source, const AudioClip& clip, bool loop) override;
    void StopTrack(const AudioSource& source) override;
    void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) override;
    void UpdateGain(const AudioSource& source) override;
    void Release(const AudioSource& source) override { StopTrack(source); }

    std::string track; ///< Empty when none is playing.
    float trackVolume = 0.0f;
    std::deque<OneShot> oneShots; ///< The latest thousand, oldest first.

private:
    const AudioSource* trackSource_ = nullptr;
};

} // namespace qw
