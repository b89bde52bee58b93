#pragma once

#include <cstddef>
#include <vector>

namespace qw::bake {

/// Sound being worked on between the tools: interleaved floating-point samples, which cannot clip.
struct Waveform {
    static constexpr int kRate = 44100;

    int channels = 1;
    std::vector<float> samples;

    double Seconds() const;
    float Peak() const;
    /// RMS of the loudest stretch of that length, with the bass discounted as ears and small speakers do.
    float Loudness(double seconds) const;

    void Scale(float factor);
    void Add(const Waveform& other, double startSeconds);
    /// Drops the end that is quieter than the threshold, and fades what is left so that it stops without a click.
    void TrimTail(float threshold);
    /// Cuts to that length and lays whatever rang on past it over the beginning, as it would sound in a repeat.
    void WrapTail(double seconds);

private:
    std::size_t SampleCount(double seconds) const;
};

} // namespace qw::bake
