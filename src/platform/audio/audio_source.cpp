/*
 * Describes the component to content and passes its calls to the current output. The output
 * receives the source itself and reads Gain() from it, so a new volume or mute is stored first and
 * announced through UpdateGain afterwards.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_output.h"
#include "platform/content/describe.h"

#include <algorithm>

namespace qw {

QW_DESCRIBE(AudioSource)
{
    QW_FIELDS(clip, loop);
    QW_FIELD_AS("volume", volume_);
    QW_FIELD_AS("mute", mute_);
    QW_OPERATIONS(Play, Stop, PlayOneShot, SetVolume, SetMute);
}

void AudioSource::Validate() const
{
    Expect(volume_ >= 0.0f && volume_ <= 1.0f, "a volume from 0 to 1");
}

void AudioSource::OnDisable()
{
    // An output may hold this source's address, so it has to let go before the source can
    // disappear.
    AudioOutput::Current().Release(*this);
}

void AudioSource::Play()
{
    if (clip && IsLive())
        AudioOutput::Current().PlayTrack(*this, clip, loop);
}

void AudioSource::Stop()
{
    AudioOutput::Current().StopTrack(*this);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale)
{
    if (oneShot && IsLive())
        AudioOutput::Current().PlayOneShot(*this, oneShot, volumeScale);
}

void AudioSource::SetVolume(float volume)
{
    // A NaN fails the comparison and becomes 0; 1.7 becomes 1.
    volume_ = volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;
    AudioOutput::Current().UpdateGain(*this);
}

void AudioSource::SetMute(bool mute)
{
    mute_ = mute;
    AudioOutput::Current().UpdateGain(*this);
}

} // namespace qw
