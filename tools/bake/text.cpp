/*
 * Merges the translation sources into one table with a row for each key and a column for each
 * language. ReadSource walks through a file by lines, SplitCells cuts a line into cells, and
 * ReadRow stores the texts under their key, so the languages of one key may come from different
 * files. Only when all sources have been read does BakeText check the entries and join them. Each
 * text keeps the place it came from, so that a late failure can still name the file and line.
 */
#include "bake/bake_error.h"
#include "bake/steps.h"

#include <algorithm>
#include <array>
#include <map>

namespace qw::bake {
namespace {

constexpr std::string_view kTableName = "text/210109.csv";
constexpr std::string_view kKeyColumn = "KEY";
// The order is that of the columns written, and a position here is the index into an entry's texts
// and places. kEnglish must follow if it changes.
constexpr std::array<std::string_view, 10> kLanguages{"English", "Korean", "Russian", "Vietnamese", "Portuguese",
                                                      "Spanish", "Thai",   "German",  "French",     "Chinese"};
constexpr std::size_t kEnglish = 0;
/// The placeholders and tags that a translation must hold as often as its English does.
constexpr std::array<std::string_view, 7> kMarks{"&", "^", "@", "[&", "[-]", "[b]", "[/b]"};
constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

struct Place {
    fs::path file;
    int line = 0;

    [[noreturn]] void Fail(std::string_view problem) const { throw BakeError(file, line, problem); }
};

// An empty text means that no row has given that language yet; its place is then unset, and
// failures must use firstSeen.
struct Entry {
    Place firstSeen;
    std::array<std::string, kLanguages.size()> texts;
    std::array<Place, kLanguages.size()> places;
};

using Table = std::map<std::string, Entry>;

/// Splits at the commas outside quotes, and takes off the quotes around a cell. The game never turns "" back into
/// one quote, so a quote within a text is refused.
std::vector<std::string> SplitCells(std::string_view line, const Place& place)
{
    // Starting with one cell means that even an empty line has a cells[0] for the callers to read.
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (const char letter : line) {
        // The quote also stays in the cell, for the loop below to see. A cell can end only outside
        // quotes, so it holds an even number of them.
        quoted ^= letter == '"';
        if (letter == ',' && !quoted)
            cells.emplace_back();
        else
            cells.back() += letter;
    }
    // Lines are split before quotes are considered, so a real line break inside a quoted text also
    // ends up here.
    if (quoted)
        place.Fail("a quote is not closed; write a line break as \\n");
    for (std::string& cell : cells) {
        // The even number of quotes means that a cell starting with one has at least two
        // characters, so the subtraction cannot wrap around.
        if (cell.starts_with('"') && cell.ends_with('"'))
            cell = cell.substr(1, cell.size() - 2);
        if (cell.find('"') != cell.npos)
            place.Fail("a text cannot hold straight double quotes; use curly ones");
    }
    return cells;
}

/// The language of each column after the key.
std::vector<std::size_t> ReadHeader(const std::vector<std::string>& cells, const Place& place)
{
    if (cells[0] != kKeyColumn)
        place.Fail(fmt::format("expected a header that starts with {}", kKeyColumn));
    std::vector<std::size_t> languages;
    // A source may hold some of the languages, in its own order: "KEY,Korean,English" gives 1, 0.
    for (auto cell = cells.begin() + 1; cell != cells.end(); ++cell) {
        const auto language = std::ranges::find(kLanguages, *cell);
        if (language == kLanguages.end())
            place.Fail(fmt::format("unknown column \"{}\"; expected one of {}", *cell, fmt::join(kLanguages, ", ")));
        languages.push_back(language - kLanguages.begin());
    }
    return languages;
}

void ReadRow(const std::vector<std::string>& cells, const std::vector<std::size_t>& languages, const Place& place,
             Table& table)
{
    const std::string& key = cells[0];
    if (key.empty())
        place.Fail("the row has no key");
    if (cells.size() > languages.size() + 1)
        place.Fail("the row has more cells than the header; a text with a comma needs quotes");

    // An existing entry is left as it is, so firstSeen stays at the first row with this key.
    Entry& entry = table.try_emplace(key, Entry{.firstSeen = place}).first->second;
    for (std::size_t column = 1; column < cells.size(); ++column) {
        // An empty cell claims nothing, and another row may still supply that language. Cells
        // missing at the end of a row act the same way.
        if (cells[column].empty())
            continue;
        const std::size_t language = languages[column - 1];
        if (!entry.texts[language].empty())
            place.Fail(fmt::format("\"{}\" already has its {} text; the key is first used at {}:{}", key,
                                   kLanguages[language], entry.firstSeen.file.string(), entry.firstSeen.line));
        entry.texts[language] = cells[column];
        entry.places[language] = place;
    }
}

void ReadSource(const fs::path& file, Table& table)
{
    const std::string content = ReadFile(file);
    std::string_view rest = content;
    if (rest.starts_with(kByteOrderMark))
        rest.remove_prefix(kByteOrderMark.size());

    std::vector<std::size_t> languages;
    for (Place place{file, 1}; !rest.empty(); ++place.line) {
        std::string_view line = rest.substr(0, rest.find('\n'));
        // The last line may lack a line break; the minimum keeps the cut within the text.
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (place.line == 1)
            languages = ReadHeader(SplitCells(line, place), place);
        else if (!line.empty())
            ReadRow(SplitCells(line, place), languages, place, table);
    }
}

int CountOf(std::string_view mark, std::string_view text)
{
    int count = 0;
    for (std::size_t at = text.find(mark); at != text.npos; at = text.find(mark, at + mark.size()))
        ++count;
    return count;
}

void CheckTranslations(const std::string& key, const Entry& entry)
{
    for (std::size_t language = 0; language < kLanguages.size(); ++language) {
        const std::string& text = entry.texts[language];
        if (text.empty())
            entry.firstSeen.Fail(fmt::format("\"{}\" has no {} text", key, kLanguages[language]));
        // Marks are counted independently, so a "[&" counts for "&" as well. English comes first
        // in the loop, so it is known to be present before others are compared with it.
        for (const std::string_view mark : kMarks)
            if (CountOf(mark, text) != CountOf(mark, entry.texts[kEnglish]))
                entry.places[language].Fail(fmt::format("the {} text of \"{}\" differs from the English in its {}",
                                                        kLanguages[language], key, mark));
    }
}

std::string AsCell(const std::string& text)
{
    // A comma is the only reason for quotes here, as SplitCells has refused texts that contain
    // quotes and no line break gets this far.
    return text.find(',') == text.npos ? text : '"' + text + '"';
}

} // namespace

void BakeText(const fs::path& textFolder, Output& output)
{
    Table table;
    for (const fs::path& file : FilesBelow(textFolder, ".csv"))
        ReadSource(file, table);

    std::string joined = fmt::format("{},{}\n", kKeyColumn, fmt::join(kLanguages, ","));
    // The map is sorted by key, so the order of rows does not depend on which source held them.
    for (const auto& [key, entry] : table) {
        CheckTranslations(key, entry);
        joined += AsCell(key);
        for (const std::string& text : entry.texts)
            joined += ',' + AsCell(text);
        joined += '\n';
    }
    output.Write(joined, kTableName);
}

} // namespace qw::bake
