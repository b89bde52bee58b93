/*
 * Bakes music tracks and effect recipes into Ogg files, one parallel job for each. A job
 * fingerprints its inputs, asks the cache for the matching folder and copies the sound from there
 * to the output; the rendering is handed to the cache as a callback, which works in a `Studio` on
 * the folder it is given. Effects are mixed from layers that sox or an instrument plays, tunes are
 * performed whole and folded into a loop, and both end in `Normalise`. Runtime errors in rendering
 * are rethrown with the file, and for effects the layer's line.
 */
#include "bake/bake_error.h"
#include "bake/parallel.h"
#include "bake/sound_recipe.h"
#include "bake/steps.h"
#include "bake/studio.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>

namespace qw::bake {
namespace {

// Part of every effect's fingerprint. Change it along with the rendering code, or sounds cached
// under the old code still match; the same holds for the music's.
constexpr const char* kEffectRevision = "effect-2";
constexpr const char* kMusicRevision = "music-2";
constexpr const char* kCachedName = "sound.ogg";

// An effect is judged by its loudest moment and a track by its whole length; music sits below the effects.
constexpr float kEffectLoudnessDb = -16;
constexpr double kEffectMomentSeconds = 0.1;
constexpr float kMusicLoudnessDb = -24;
// Leaves room for the overshoot of Vorbis.
constexpr float kPeakCeilingDb = -2;
constexpr float kTailBelowPeakDb = -42;

constexpr float kAttackSeconds = 0.002f;
constexpr float kHoldEdgeSeconds = 0.008f;
constexpr double kLongestMusicTail = 10;

using Words = Studio::Words;

// Decibels to a linear factor: 0 gives 1, -20 gives 0.1.
float Amplitude(float decibels)
{
    return std::pow(10.0f, decibels / 20);
}

// Takes the smaller of two gains, so the peak ceiling wins over the wanted loudness. With loudness
// 0.1, peak 0.9 and a target of -16 dB, loudness asks for 1.58 but the ceiling allows 0.88, and
// the sound stays quieter than asked.
void Normalise(Waveform& sound, float loudnessDb, double overSeconds)
{
    sound.Scale(
        std::min(Amplitude(loudnessDb) / sound.Loudness(overSeconds), Amplitude(kPeakCeilingDb) / sound.Peak()));
}

void Append(Words& words, const Words& more)
{
    words.insert(words.end(), more.begin(), more.end());
}

// Builds sox fades of the form curve, fade-in, end, fade-out. The end is the layer's length, so
// the fade also cuts off whatever rings on beyond it.
Words Envelope(const SoundLayer& layer)
{
    const float length = layer.seconds;
    const auto fade = [length](const char* curve, float in, float out) {
        return Words{"fade", curve, fmt::format("{:.4f}", in), fmt::format("{:.4f}", length),
                     fmt::format("{:.4f}", out)};
    };
    switch (layer.kind) {
    case SoundLayer::Kind::Strike: {
        // Two straight fades make a curve: a fast drop and a soft end.
        Words words = fade("t", kAttackSeconds, length - 2 * kAttackSeconds);
        // The two slopes multiply: halfway through, each is at about a half and the sound at about
        // a quarter.
        Append(words, fade("t", 0, length - kAttackSeconds));
        return words;
    }
    // The shares add up to 0.98 here and in the next case, so the fade-in ends before the fade-out
    // begins at any length.
    case SoundLayer::Kind::Swell: return fade("h", length * 0.3f, length * 0.68f);
    case SoundLayer::Kind::Rise: return fade("t", length * 0.88f, length * 0.1f);
    default: return fade("h", kHoldEdgeSeconds, kHoldEdgeSeconds);
    }
}

// Builds one sox chain, applied from left to right. The envelope comes last, so that it also
// shapes what the filters and the layer's own effects add.
Waveform RenderWave(const SoundLayer& layer, const Studio& studio)
{
    const std::string length = fmt::format("{:.4f}", layer.seconds);
    Words words = {"synth", length};
    if (layer.source.front() == "wind") {
        // sox cannot sweep a filter, but dull noise multiplied by a sweeping sine is a band of noise that follows it.
        Append(words, {"whitenoise", "lowpass", "350", "synth", length, "sine", "fmod"});
        // What follows "wind" is the sine's frequency, so "wind 300-900" sweeps the band from 300
        // to 900 Hz.
        Append(words, {layer.source.begin() + 1, layer.source.end()});
    } else {
        Append(words, layer.source);
    }
    Append(words, {"gain", "-12"}); // room for filters to ring
    Append(words, layer.effects);
    Append(words, {"highpass", "30"}); // rumble below hearing only wastes headroom
    Append(words, Envelope(layer));
    return studio.Synthesise(words);
}

Waveform RenderNotes(const SoundLayer& layer, const Studio& studio)
{
    const std::string instrument =
        layer.instrument == SoundLayer::kDrums ? "channel 10" : fmt::format("program {}", layer.instrument);
    // A sixteenth at 150 quarters a minute makes a plain note last 0.1 s. An accidental holds for
    // its own note only, and accents are levelled so that loudness does not depend on a note's
    // position.
    const std::string tune = fmt::format("X:1\nM:none\nL:1/16\nQ:1/4=150\n%%propagate-accidentals not\nK:C\n"
                                         "%%MIDI {}\n%%MIDI nobeataccents\n%%MIDI beat 105 105 105 1\n{}\n",
                                         instrument, fmt::join(layer.source, " "));
    return studio.Process(studio.Perform(tune), layer.effects);
}

Waveform RenderEffect(const SoundRecipe& recipe, const Studio& studio)
{
    Waveform mix;
    for (const SoundLayer& layer : recipe.layers) {
        try {
            Waveform part =
                layer.kind == SoundLayer::Kind::Notes ? RenderNotes(layer, studio) : RenderWave(layer, studio);
            // Brings the layer's peak to its gain whatever level it was rendered at, so gains set
            // the balance between layers: -6 dB peaks at about 0.5. The overall level is settled
            // by `Normalise` below.
            part.Scale(Amplitude(layer.gainDb) / part.Peak());
            for (const float start : layer.starts)
                mix.Add(part, start);
        } catch (const std::runtime_error& error) {
            throw BakeError(recipe.file, layer.line, error.what());
        }
    }
    // The threshold follows the mix's own peak, about 0.8 % of it, so quiet mixes are not cut
    // shorter than loud ones.
    mix.TrimTail(mix.Peak() * Amplitude(kTailBelowPeakDb));
    Normalise(mix, kEffectLoudnessDb + recipe.levelDb, kEffectMomentSeconds);
    return mix;
}

// 64 beats at a tempo of 120 give 32 s. Both numbers must start with a digit from 1 to 9, which
// rules out a division by zero, and both lines need a line break before and after them.
double LoopSeconds(const std::string& abc)
{
    std::smatch beats, tempo;
    if (!std::regex_search(abc, beats, std::regex(R"(\n% beats: ([1-9]\d{0,3})\n)")) ||
        !std::regex_search(abc, tempo, std::regex(R"(\nQ:\d/\d=([1-9]\d{0,2})\n)")))
        throw std::runtime_error("expected the lines '% beats: COUNT' and 'Q:1/4=TEMPO'");
    return std::stod(beats[1]) * 60 / std::stod(tempo[1]);
}

Waveform RenderMusic(const fs::path& file, const std::string& abc, const Studio& studio)
{
    try {
        const double seconds = LoopSeconds(abc);
        Waveform music = studio.Perform(abc);
        // Catches a beat count that does not match the tune: a loop of 32 s accepts 32 to 42 s of
        // sound, the excess being the ring of the last notes.
        if (music.Seconds() < seconds || music.Seconds() > seconds + kLongestMusicTail)
            throw std::runtime_error(fmt::format("'% beats' makes a loop of {:.1f} s, but the tune sounds for {:.1f} s",
                                                 seconds, music.Seconds()));
        music.WrapTail(seconds);
        Normalise(music, kMusicLoudnessDb, seconds);
        return music;
    } catch (const std::runtime_error& error) {
        throw BakeError(file, error.what());
    }
}

// Names must be unique across all the files, because the output path holds the effect's name but
// not its file.
std::vector<SoundRecipe> ReadRecipes(const fs::path& folder)
{
    std::vector<SoundRecipe> recipes;
    std::set<std::string> names;
    for (const fs::path& file : FilesBelow(folder, ".sounds")) {
        for (SoundRecipe& recipe : ParseSoundRecipes(ReadFile(file), file)) {
            if (!names.insert(recipe.name).second)
                throw BakeError(file, recipe.line, fmt::format("there is already an effect '{}'", recipe.name));
            recipes.push_back(std::move(recipe));
        }
    }
    return recipes;
}

} // namespace

void BakeSound(const fs::path& audioFolder, Cache& cache, Output& output)
{
    // Everything is listed and parsed before the first job starts, so a mistake in a recipe shows
    // up before any rendering.
    const std::vector<fs::path> tracks = FilesBelow(audioFolder / "music", ".abc");
    const std::vector<SoundRecipe> recipes = ReadRecipes(audioFolder / "effects");

    const auto bake = [&](const Fingerprint& inputs, const std::string& name, const auto& render) {
        const fs::path result = cache.Fetch(inputs, [&](const fs::path& folder) {
            const Studio studio(folder);
            studio.Encode(render(studio), folder / kCachedName);
        });
        output.Copy(result / kCachedName, fmt::format("audio/{}.ogg", name));
    };

    // The tracks take longest, so they start first.
    ParallelFor(tracks.size() + recipes.size(), [&](std::size_t job) {
        // Jobs count through the tracks and then the recipes: with 3 tracks, job 4 is recipe 1.
        if (job < tracks.size()) {
            const fs::path& file = tracks[job];
            const std::string abc = ReadFile(file);
            bake(Fingerprint(kMusicRevision).Add(abc), "music/" + file.stem().string(),
                 [&](const Studio& studio) { return RenderMusic(file, abc, studio); });
        } else {
            const SoundRecipe& recipe = recipes[job - tracks.size()];
            // The words include the heading but no file or line, so moving a recipe does not
            // change its fingerprint.
            bake(Fingerprint(kEffectRevision).Add(recipe.words), "effects/" + recipe.name,
                 [&](const Studio& studio) { return RenderEffect(recipe, studio); });
        }
    });
}

} // namespace qw::bake
