/*
 * Records the track and the one-shots in place of playing them. trackSource_ tells whose track it
 * is, so that a stop or a gain change from another source leaves it alone.
 */
#include "platform/audio/silent_output.h"

#include "platform/audio/audio_source.h"

namespace qw {
namespace {

constexpr size_t kRememberedOneShots = 1000;

} // namespace

void SilentOutput::PlayTrack(const AudioSource& source, const AudioClip& clip, bool)
{
    trackSource_ = &source;
    track = clip.Name();
    // Takes effect only because trackSource_ is already set.
    UpdateGain(source);
}

void SilentOutput::StopTrack(const AudioSource& source)
{
    if (trackSource_ != &source)
        return;
    trackSource_ = nullptr;
    track.clear();
}

void SilentOutput::PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale)
{
    if (oneShots.size() == kRememberedOneShots)
        oneShots.pop_front();
    // The volume is fixed at the moment of the call; later gain changes do not touch it.
    oneShots.push_back({clip.Name(), source.Gain() * volumeScale, Time::RealNow()});
}

void SilentOutput::UpdateGain(const AudioSource& source)
{
    if (trackSource_ == &source)
        trackVolume = source.Gain();
}

} // namespace qw
