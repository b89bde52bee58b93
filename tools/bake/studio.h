#pragma once

#include "bake/files.h"
#include "bake/waveform.h"

namespace qw::bake {

/// The outside programs that make sound (sox, abc2midi, fluidsynth), with a scratch folder for one job. The same input
/// always gives the same bytes. Failures are `std::runtime_error`s that quote the program.
class Studio {
public:
    using Words = std::vector<std::string>;

    /// Works in a sub-folder of `folder`, which it removes when it is done.
    explicit Studio(const fs::path& folder);
    ~Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    /// Mono sound from sox effects, the first of which is `synth`.
    Waveform Synthesise(const Words& effects) const;
    /// Mono sound from passing `input` through sox effects.
    Waveform Process(const Waveform& input, const Words& effects) const;
    /// An ABC tune on the soundfont's instruments, in stereo, until its last note has died away.
    Waveform Perform(std::string_view abc) const;

    void Encode(const Waveform& sound, const fs::path& ogg) const;

private:
    Words Store(const Waveform& sound) const;
    Waveform RunSox(const Words& input, const Words& effects) const;
    std::string Run(std::initializer_list<Words> arguments) const;

    fs::path scratch;
};

} // namespace qw::bake
