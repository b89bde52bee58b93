#pragma once

#include "platform/audio/audio_clip.h"

namespace qw {

class AudioSource;

/// Where sound goes. It carries one track at a time and any number of one-shots, each at the gain of its source.
class AudioOutput {
public:
    /// The world's output; a `SilentOutput` if it was given none.
    static AudioOutput& Current();

    virtual ~AudioOutput() = default;

    /// Replaces whatever track is playing.
    virtual void PlayTrack(const AudioSource& source, const AudioClip& clip, bool loop) = 0;
    /// Does nothing if the track is another source's.
    virtual void StopTrack(const AudioSource& source) = 0;
    virtual void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) = 0;

    /// Applies the source's gain to everything of its that is sounding.
    virtual void UpdateGain(const AudioSource& source) = 0;
    /// Ends all of the source's sounds and forgets it.
    virtual void Release(const AudioSource& source) = 0;
};

} // namespace qw
