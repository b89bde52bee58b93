#pragma once

#include "bake/files.h"

#include <string>
#include <string_view>
#include <vector>

namespace qw::bake {

/// One ingredient of a sound effect: a shaped wave or a few notes on an instrument.
struct SoundLayer {
    enum class Kind { Strike, Swell, Rise, Hold, Notes };

    int line = 0;
    std::vector<float> starts; // seconds; the layer sounds once at each
    float gainDb = 0;
    Kind kind = Kind::Strike;
    float seconds = 0;                // of a wave
    int instrument = 0;               // of notes: a General MIDI program, or kDrums
    std::vector<std::string> source;  // the wave's words, or the notes
    std::vector<std::string> effects; // sox effects

    static constexpr int kDrums = -1;
};

/// A sound effect as written in a `.sounds` file (docs/sound.md).
struct SoundRecipe {
    fs::path file;
    int line = 0;
    std::string name;
    float levelDb = 0; // loudness against the common level of effects
    std::vector<SoundLayer> layers;
    std::string words; // the recipe without comments and spacing: equal words, equal sound
};

/// Reads every recipe of a `.sounds` file. Throws with file and line on the first mistake.
std::vector<SoundRecipe> ParseSoundRecipes(std::string_view text, const fs::path& file);

} // namespace qw::bake
