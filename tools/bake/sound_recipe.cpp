/*
 * Reads recipes line by line: a heading opens a recipe, and the lines after it are its layers
 * until the next heading. The helpers work on the split words of one line and throw
 * `std::invalid_argument` without a position; `ParseSoundRecipes` catches that and adds file and
 * line. It also collects the cleaned words of each recipe, which serve as its identity for
 * caching.
 */
#include "bake/sound_recipe.h"

#include "bake/bake_error.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

namespace qw::bake {
namespace {

constexpr float kLongestEffect = 10;
constexpr float kQuietestDb = -60;
constexpr float kLoudestDb = 6;
constexpr float kLastInstrument = 127;

using Words = std::vector<std::string>;

// The whole word must be a number, so "3x" fails. The range test is written as a negation because
// "nan" parses, yet compares false with everything.
float Number(const std::string& word, std::string_view meaning, float least, float most)
{
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size() || !(value >= least && value <= most))
        throw std::invalid_argument(fmt::format("expected {} from {} to {}, found '{}'", meaning, least, most, word));
    return value;
}

SoundRecipe ParseHeading(const Words& words)
{
    // The name becomes part of a file path, hence the narrow set of characters.
    if (words.size() != 3 || words[0] != "effect" ||
        words[1].find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos)
        throw std::invalid_argument("expected 'effect lower_case_name LEVEL'");
    SoundRecipe recipe;
    recipe.name = words[1];
    recipe.levelDb = Number(words[2], "a level", kQuietestDb, kLoudestDb);
    return recipe;
}

// In "0,0.2 -6 strike 0.1 sine 440 > reverb" the layer starts at 0 and 0.2 s, the source is "sine
// 440" and the effect is "reverb".
SoundLayer ParseLayer(const Words& words)
{
    using enum SoundLayer::Kind;
    static const std::map<std::string, SoundLayer::Kind> kinds = {
        {"strike", Strike}, {"swell", Swell}, {"rise", Rise}, {"hold", Hold}, {"notes", Notes}};
    constexpr int kWordsBeforeSource = 4;

    const auto arrow = std::ranges::find(words, ">");
    // Without a ">" the arrow is the end, so this also counts the words. It guarantees a source of
    // at least one word and must precede the look at `words[2]`.
    if (arrow - words.begin() <= kWordsBeforeSource || !kinds.contains(words[2]))
        throw std::invalid_argument(
            "expected 'STARTS GAIN strike|swell|rise|hold SECONDS WAVE' or 'STARTS GAIN notes INSTRUMENT NOTES'");

    SoundLayer layer;
    std::istringstream starts(words[0]);
    // An empty piece, as in "0,,1", is refused by `Number`.
    for (std::string start; std::getline(starts, start, ',');)
        layer.starts.push_back(Number(start, "a start", 0, kLongestEffect));
    layer.gainDb = Number(words[1], "a gain", kQuietestDb, kLoudestDb);
    layer.kind = kinds.at(words[2]);
    if (layer.kind != Notes)
        layer.seconds = Number(words[3], "a length", 0.01f, kLongestEffect);
    else if (words[3] == "drums")
        layer.instrument = SoundLayer::kDrums;
    else
        layer.instrument = static_cast<int>(Number(words[3], "an instrument", 0, kLastInstrument));
    layer.source.assign(words.begin() + kWordsBeforeSource, arrow);
    if (arrow != words.end())
        layer.effects.assign(arrow + 1, words.end());
    return layer;
}

} // namespace

std::vector<SoundRecipe> ParseSoundRecipes(std::string_view text, const fs::path& file)
{
    std::vector<SoundRecipe> recipes;
    std::istringstream lines{std::string(text)};
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        std::istringstream content(line.substr(0, line.find('#')));
        const Words words{std::istream_iterator<std::string>(content), {}};
        if (words.empty())
            continue;
        try {
            // The first line with content must be a heading. A layer in its place gets the
            // heading's error message, and `recipes.back()` below always has a recipe.
            if (words[0] == "effect" || recipes.empty()) {
                SoundRecipe& recipe = recipes.emplace_back(ParseHeading(words));
                recipe.file = file;
                recipe.line = lineNumber;
            } else {
                recipes.back().layers.emplace_back(ParseLayer(words)).line = lineNumber;
            }
        } catch (const std::invalid_argument& mistake) {
            throw BakeError(file, lineNumber, mistake.what());
        }
        // "effect  hop  -3 # soft" is kept as "effect hop -3", so a changed comment or spacing
        // leaves the words equal.
        recipes.back().words += fmt::format("{}\n", fmt::join(words, " "));
    }
    // Only the end of the text shows that the last recipe gets no more layers, so all are checked
    // here.
    for (const SoundRecipe& recipe : recipes)
        if (recipe.layers.empty())
            throw BakeError(file, recipe.line, fmt::format("effect '{}' has no layers", recipe.name));
    return recipes;
}

} // namespace qw::bake
