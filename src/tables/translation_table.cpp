/*
 * Turns a CSV file into one map of texts for each language, and fills values into those texts. The
 * constructor cuts the file into lines and cells, which are views into `csv`, and stores cleaned
 * copies, so the source need not outlive it. Cleaning happens once, at loading; `Find` and
 * `Substitute` work on the finished texts.
 */
#include "tables/translation_table.h"

#include "platform/base/content_error.h"
#include "platform/base/enum.h"
#include "platform/base/strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace qw {
namespace {

constexpr std::string_view kKeyColumn = "KEY";
// The order has to match `CSVReader::Language`, as a column's place here is the index of its map
// in `texts_`.
constexpr std::array<std::string_view, TranslationTable::kLanguageCount> kLanguageColumns{
    "English", "Korean", "Russian", "Vietnamese", "Portuguese", "Spanish", "Thai", "German", "French", "Chinese"};

constexpr std::string_view kPlaceholders = "&^@";
// What a cell writes for a line break and for the rich-text tags.
constexpr std::pair<std::string_view, std::string_view> kEscapes[] = {
    {"\\n", "\n"}, {"[&", "<color=#"}, {"&]", ">"}, {"[-]", "</color>"}, {"[b]", "<b>"}, {"[/b]", "</b>"}};

using Cells = std::vector<std::string_view>;

// CR LF and LF CR are one break each.
std::string_view TakeLine(std::string_view& text)
{
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    // At the end of the text there is no break to remove, and `!text.empty()` gives 0. Quotes are
    // not considered, so a cell cannot span lines and writes its breaks as an escape.
    text.remove_prefix(text.starts_with("\r\n") || text.starts_with("\n\r") ? 2 : !text.empty());
    return line;
}

// A comma separates where an even number of quotes follows it.
Cells SplitCells(std::string_view line)
{
    Cells cells;
    // For `a,"b,c"` the count starts at 2. The first comma has two quotes ahead and splits; the
    // second has one and stays in its cell.
    auto quotesAhead = std::ranges::count(line, '"');
    size_t start = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        quotesAhead -= line[i] == '"';
        if (line[i] == ',' && quotesAhead % 2 == 0) {
            cells.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    // Runs even for an empty line, so a row has at least one cell and `front()` is valid.
    cells.push_back(line.substr(start));
    return cells;
}

void TrimQuotes(std::string& text)
{
    // If there is nothing but quotes, `npos + 1` wraps to 0 and the whole text goes.
    text.erase(text.find_last_not_of('"') + 1);
    text.erase(0, text.find_first_not_of('"'));
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    // The search resumes after the inserted text, so a `to` that contains `from` is not replaced
    // again. `from` must not be empty, as it would be found without end.
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// "007" gives "7", and "1,000.50" gives "1000.5". Anything but a number stays as it is.
std::string NormaliseNumber(std::string text)
{
    if (text.find_first_not_of("0123456789+-.,eE \t\n") != text.npos)
        return text;
    std::string number(Trim(text));
    // "+5" becomes "5", but "+-5" keeps its sign rather than turning into -5.
    if (number.starts_with('+') && !number.starts_with("+-"))
        number.erase(0, 1);
    // Whole numbers come first because `FloatText` keeps seven digits: 12345678 would become
    // "1.234568E+07".
    if (const auto whole = ParseInt(number))
        return std::to_string(*whole);
    // Commas are dropped only if the first follows a digit and none comes after the point or
    // exponent. "1.5,2" therefore keeps its comma.
    if (number.find(',') > number.find_first_of("0123456789") &&
        number.find(',', number.find_first_of(".eE")) == number.npos)
        std::erase(number, ',');
    const auto real = ParseFloat(number);
    return real ? TranslationTable::FloatText(*real) : text;
}

std::string Clean(std::string_view cell)
{
    std::string text(cell);
    TrimQuotes(text);
    // Done before any `Substitute`, which would otherwise take the "&" of a colour tag for a
    // placeholder. "[&ff0000&]Hi[-]" becomes "<color=#ff0000>Hi</color>".
    for (const auto& [written, meant] : kEscapes)
        ReplaceAll(text, written, meant);
    return NormaliseNumber(std::move(text));
}

// Of several columns with one name, the last that the row reaches counts.
std::string CellOf(const Cells& header, const Cells& row, std::string_view column)
{
    for (size_t i = std::min(header.size(), row.size()); i-- > 0;)
        if (header[i] == column)
            return Clean(row[i]);
    throw ContentError(fmt::format("expected a cell in the column \"{}\"", column));
}

} // namespace

TranslationTable::TranslationTable(std::string_view csv, std::string_view fileName)
{
    SourceLocation where = SourceLocation::At(fileName, 1);
    const Cells header = SplitCells(TakeLine(csv));
    while (!csv.empty()) {
        ++where.line;
        const Cells row = SplitCells(TakeLine(csv));
        if (row.front().empty())
            continue;
        Locating(where, row.front(), [&] {
            // Keys are cleaned like texts, so a key written as "007" is stored and found as "7".
            const std::string key = CellOf(header, row, kKeyColumn);
            for (size_t language = 0; language < kLanguageCount; ++language)
                Expect(texts_[language].emplace(key, CellOf(header, row, kLanguageColumns[language])).second,
                       "a key that no earlier row has");
        });
    }
}

// The pointer leads into the table's own map and is null for an unknown key.
const std::string* TranslationTable::Find(std::string_view key, CSVReader::Language language) const
{
    const auto& texts = texts_[Index(language)];
    const auto found = texts.find(key);
    return found == texts.end() ? nullptr : &found->second;
}

std::string TranslationTable::Substitute(std::string text, std::initializer_list<std::string> values)
{
    size_t placeholder = 0;
    for (const std::string& value : values) {
        // Repeated for each value, so quotes that an earlier value brought to either end are
        // dropped, while those of the last value stay.
        TrimQuotes(text);
        ReplaceAll(text, kPlaceholders.substr(placeholder++, 1), value);
    }
    return text;
}

std::string TranslationTable::FloatText(float value)
{
    return fmt::format("{:.7G}", value);
}

} // namespace qw
