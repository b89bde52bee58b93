#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace qw {

/// Plays its clip as a track, and any other clip as a one-shot over it, under one volume and mute switch. Sound
/// follows real time, whatever the time scale, and ends when the source is disabled.
class AudioSource : public Component {
    QW_COMPONENT(AudioSource, Component)

    AudioClip clip;
    bool loop = false;

    /// Starts `clip` from its beginning.
    void Play();
    /// Stops the track; one-shots ring on.
    void Stop();
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);

    float Volume() const { return volume_; }
    /// Keeps it from 0 to 1.
    void SetVolume(float volume);
    /// A muted source plays on unheard.
    void SetMute(bool mute);
    /// The volume as it is heard.
    float Gain() const { return mute_ ? 0.0f : volume_; }

    void Validate() const override;
    void OnDisable() override;

private:
    float volume_ = 1.0f;
    bool mute_ = false;
};

} // namespace qw
