/*
 * Measures, mixes and trims interleaved samples. Times become indexes through SampleCount, which
 * lands on whole frames, so that offsets and cuts keep the channels in step.
 */
#include "bake/waveform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qw::bake {
namespace {

constexpr double kBassCornerHz = 200;
constexpr double kClosingFadeSeconds = 0.004;

} // namespace

double Waveform::Seconds() const
{
    return static_cast<double>(samples.size()) / channels / kRate;
}

std::size_t Waveform::SampleCount(double seconds) const
{
    // Rounds before multiplying: 0.004 s is 176.4 frames, so 176, which makes 352 samples in
    // stereo.
    return static_cast<std::size_t>(std::llround(seconds * kRate) * channels);
}

float Waveform::Peak() const
{
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

float Waveform::Loudness(double seconds) const
{
    const std::size_t window = SampleCount(seconds);
    // The step of a one-pole low-pass filter, about 0.028 here. Each channel's low follows its
    // bass, and what remains after subtracting it is what counts as heard.
    const double follow = 2 * std::numbers::pi * kBassCornerHz / kRate;
    std::vector<double> bass(channels);
    std::vector<double> energySoFar(samples.size() + 1);
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double& low = bass[i % channels];
        const double heard = samples[i] - low;
        low += follow * heard;
        // With running totals, the energy of any window is one subtraction, however long the
        // window is.
        energySoFar[i + 1] = energySoFar[i] + heard * heard;
        most = std::max(most, energySoFar[i + 1] - energySoFar[i + 1 - std::min(window, i + 1)]);
    }
    // Divides by the whole window even if the sound is shorter, so a brief sound rates as quieter.
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

void Waveform::Scale(float factor)
{
    for (float& sample : samples)
        sample *= factor;
}

void Waveform::Add(const Waveform& other, double startSeconds)
{
    const std::size_t start = SampleCount(startSeconds);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i)
        samples[start + i] += other.samples[i];
}

void Waveform::TrimTail(float threshold)
{
    std::size_t end = samples.size();
    while (end > 0 && (end % channels != 0 || std::abs(samples[end - 1]) < threshold))
        --end;
    samples.resize(end);
    const std::size_t fade = std::min(end, SampleCount(kClosingFadeSeconds));
    // Runs backwards from the last sample, which becomes exactly 0.
    for (std::size_t i = 0; i < fade; ++i)
        samples[end - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void Waveform::WrapTail(double seconds)
{
    const std::size_t length = SampleCount(seconds);
    // A tail longer than the whole length goes round more than once. A sound that is too short
    // skips this and is padded with silence.
    for (std::size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

} // namespace qw::bake
