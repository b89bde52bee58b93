/*
 * Makes sound by running command-line programs and exchanging samples with them as headerless
 * 32-bit float files in a scratch folder. RunSox serves both synthesis and processing: it joins
 * the fixed sox words, an input and the effects, then reads back the mono result. Perform goes
 * from ABC through MIDI to stereo samples. The names in the folder are fixed, so a call overwrites
 * what an earlier one left there, and two calls on one object must not overlap.
 */
#include "bake/studio.h"

#include "bake/process.h"

#include <cstring>
#include <regex>

namespace qw::bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr const char* kOggQuality = "4";
const std::string kRate = std::to_string(Waveform::kRate);

// -R fixes the seed of noise and the serial number of an Ogg stream; -V1 prints only failures.
const Studio::Words kSox = {"sox", "-R", "-V1", "--no-glob"};

// The samples have no header, so sox must hear their type, rate and channels ahead of the file
// name.
Studio::Words RawFile(const fs::path& file, int channels)
{
    return {"-t", "f32", "-r", kRate, "-c", std::to_string(channels), file};
}

Waveform Load(const fs::path& file, int channels)
{
    const std::string bytes = ReadFile(file);
    // The division drops an incomplete sample at the end: 10 bytes make 2 floats.
    Waveform sound{channels, std::vector<float>(bytes.size() / sizeof(float))};
    if (!sound.samples.empty())
        std::memcpy(sound.samples.data(), bytes.data(), sound.samples.size() * sizeof(float));
    // An empty file has a peak of 0 too, so it fails here just as silence does.
    if (sound.Peak() == 0)
        throw std::runtime_error("makes no sound");
    return sound;
}

} // namespace

Studio::Studio(const fs::path& folder) : scratch(fs::absolute(folder) / "scratch")
{
    fs::create_directories(scratch);
}

Studio::~Studio()
{
    // A destructor must not throw, so a folder that cannot be removed is left behind.
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
}

Waveform Studio::Synthesise(const Words& effects) const
{
    return RunSox({"-r", kRate, "-c", "1", "-n"}, effects);
}

Waveform Studio::Process(const Waveform& input, const Words& effects) const
{
    return RunSox(Store(input), effects);
}

Waveform Studio::Perform(std::string_view abc) const
{
    const fs::path score = scratch / "score.abc", midi = scratch / "score.mid", take = scratch / "take.raw";
    WriteFile(score, abc);

    // abc2midi plays on through mistakes, such as a bar of the wrong length, and reports success.
    const std::string remarks = Run({{"abc2midi", score, "-o", midi}});
    // The dot stops at a line break, so the message quotes the first complaint up to the end of
    // its line.
    if (std::smatch complaint; std::regex_search(remarks, complaint, std::regex("(Error|Warning).*")))
        throw std::runtime_error("abc2midi: " + complaint.str());

    Run({{"fluidsynth", "-niq", "-f", "/dev/null"}, // no user's settings
         {"-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.6"},
         {"-r", kRate, "-T", "raw", "-O", "float", "-F", take, kSoundFont, midi}});
    return Load(take, 2);
}

void Studio::Encode(const Waveform& sound, const fs::path& ogg) const
{
    Run({kSox, Store(sound), {"-C", kOggQuality, "--comment", "", fs::absolute(ogg)}});
}

Studio::Words Studio::Store(const Waveform& sound) const
{
    const fs::path file = scratch / "in.raw";
    WriteFile(file, {reinterpret_cast<const char*>(sound.samples.data()), sound.samples.size() * sizeof(float)});
    return RawFile(file, sound.channels);
}

Waveform Studio::RunSox(const Words& input, const Words& effects) const
{
    const fs::path file = scratch / "out.raw";
    Run({kSox, input, RawFile(file, 1), effects});
    return Load(file, 1);
}

std::string Studio::Run(std::initializer_list<Words> arguments) const
{
    Words all;
    for (const Words& some : arguments)
        all.insert(all.end(), some.begin(), some.end());
    return RunProgram(std::move(all), scratch / "log");
}

} // namespace qw::bake
