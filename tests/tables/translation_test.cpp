/*
 * Checks how the translation table is parsed, how its texts are filled with values, and whether
 * the shipped texts keep to the rules of each language. The parser tests build small tables in
 * memory from a common header and row helper. The shipped-text tests load the real table once per
 * test and walk its keys in file order. The last tests go through the lookups the game itself
 * uses, by text position and by system language.
 */
#include "core/record_test.h"
#include "platform/base/assets.h"
#include "tables/translation.h"
#include "tables/translation_table.h"

#include <set>
#include <sstream>

namespace qw {
namespace {

using Language = CSVReader::Language;
using testing::Pointee;

const std::string kHeader = "KEY,English,Korean,Russian,Vietnamese,Portuguese,Spanish,Thai,German,French,Chinese";

// Fills the English and Chinese columns and leaves the eight between them empty. The last cell
// shows whether a comma inside the English cell has split the row, as that would push "last" out
// of the Chinese column.
std::string Row(const std::string& key, const std::string& english)
{
    return key + "," + english + ",,,,,,,,,last";
}

TEST(TranslationTableTest, CellsAreCleaned)
{
    // Quotes that open a cell are removed and doubled ones become single, while quotes further in
    // are kept but still protect their comma. Numbers are normalised, so "1,000.5" in quotes
    // becomes 1000.5, but "1-30", "..." and "E" only look like parts of numbers and stay as they
    // are.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {" as it stands ", " as it stands "},
        {R"("one, two")", "one, two"},
        {R"("""word""")", "word"},
        {R"(a "b, c" d)", R"(a "b, c" d)"},
        {R"(two\nlines)", "two\nlines"},
        {"[&ff0000&]Hot[-] [b]&[/b]", "<color=#ff0000>Hot</color> <b>&</b>"},
        {"007", "7"},
        {" +12 ", "12"},
        {"1.50", "1.5"},
        {R"("1,000.5")", "1000.5"},
        {"2e3", "2000"},
        {"1-30", "1-30"},
        {"...", "..."},
        {"E", "E"},
    };
    for (const auto& [cell, text] : cases) {
        const TranslationTable table(kHeader + "\n" + Row("k", cell), "test.csv");
        EXPECT_THAT(table.Find("k", Language::English), Pointee(text)) << cell;
        EXPECT_THAT(table.Find("k", Language::Chinese), Pointee(std::string("last"))) << cell;
    }
}

TEST(TranslationTableTest, RowsAreFoundByColumnNameWhateverTheLineBreaks)
{
    // Mixes three kinds of line break, a blank line, a column before KEY and a cell beyond the
    // header. The row that starts with an empty cell is passed over without an error, although it
    // lacks the language cells.
    const TranslationTable table(
        "Note," + kHeader + "\r\n-," + Row("a", "A") + "\n\r\n,skipped\r-," + Row("007", "B") + ",extra\n", "test.csv");
    EXPECT_THAT(table.Find("a", Language::English), Pointee(std::string("A")));
    // Keys are cleaned like other cells, so the row written as 007 is found as 7.
    EXPECT_THAT(table.Find("7", Language::English), Pointee(std::string("B")));
    EXPECT_EQ(table.Find("skipped", Language::English), nullptr);
    // The header only names the columns and can't be found as a row.
    EXPECT_EQ(TranslationTable(kHeader, "test.csv").Find("KEY", Language::English), nullptr);
}

TEST(TranslationTableTest, AMalformedTableNamesItsRow)
{
    // Blank lines count towards the line number: the header is 1, the first "a" is 2, the gap is
    // 3, so the repeated key is reported at 4. A short row names the first column it lacks.
    const std::pair<std::string, std::string> cases[] = {
        {kHeader + "\r\n" + Row("a", "A") + "\r\n\r\n" + Row("a", "B"), "test.csv:4: a:"},
        {kHeader + "\nshort,Only English", "test.csv:2: short: expected a cell in the column \"Korean\""},
        {"Name,English\na,A", "\"KEY\""},
    };
    for (const auto& broken : cases)
        EXPECT_THAT([&] { TranslationTable(broken.first, "test.csv"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(broken.second)));
}

TEST(TranslationTableTest, PlaceholdersAreFilledOneAfterTheOther)
{
    // The first value goes in for & and gives "a^ vs ^", then the second replaces both ^,
    // including the one that came with the first value.
    EXPECT_EQ(TranslationTable::Substitute("& vs ^", {"a^", "b"}), "ab vs b");
    // A value that contains its own placeholder is not filled again, and placeholders without a
    // value stay in the text.
    EXPECT_EQ(TranslationTable::Substitute("&, & and ^@", {"R&D"}), "R&D, R&D and ^@");
    // Values belong to the marks &, ^ and @ in that order, wherever the marks stand in the text.
    EXPECT_EQ(TranslationTable::Substitute("@^&", {"1", "2", "3"}), "321");
}

TEST(LanguageTest, OnlySimplifiedChineseReadsChinese)
{
    EXPECT_EQ(CSVReader::LanguageFor(SystemLanguage::ChineseSimplified), Language::Chinese);
    EXPECT_EQ(CSVReader::LanguageFor(SystemLanguage::Thai), Language::Thai);
    for (const auto other : {SystemLanguage::ChineseTraditional, SystemLanguage::Chinese, SystemLanguage::Unknown})
        EXPECT_EQ(CSVReader::LanguageFor(other), Language::English);
}

// The shipped table, with its keys in order.
struct ShippedTable {
    // The members are initialised before this body runs, so the text is already loaded. Each line
    // gives its key as the part before the first comma, which relies on KEY being the first column
    // and on no cell holding a real line break.
    ShippedTable()
    {
        std::istringstream lines(csv);
        std::string line;
        std::getline(lines, line);
        while (std::getline(lines, line))
            keys.push_back(line.substr(0, line.find(',')));
    }

    // Dereferences the result of the lookup, so the key must exist in the table.
    const std::string& Text(const std::string& key, Language language) const { return *table.Find(key, language); }

    // Must stay declared before the table, which is built from it.
    std::string csv = Assets::ReadText("text/210109.csv");
    TranslationTable table{csv, "text/210109.csv"};
    std::vector<std::string> keys;
};

// Words that a language's texts keep out, as the game has a word of its own for the thing.
TEST(ShippedTexts, KeepToTheGameOwnWords)
{
    // The reason is printed with a failure, so a translator sees which word the game uses instead.
    const struct {
        Language language;
        std::string_view avoided, why;
    } kAvoided[] = {
        {Language::Chinese, "载入", "a save is loaded with 读取"},
        {Language::Spanish, "se guardó", "a copy kept aside is conservada: guardar is saving the game"},
    };
    const ShippedTable shipped;
    for (const auto& [language, avoided, why] : kAvoided)
        for (const std::string& key : shipped.keys)
            EXPECT_THAT(shipped.Text(key, language), testing::Not(testing::HasSubstr(avoided)))
                << key << " in language " << Index(language) << ": " << why;
}

// French sets a percent sign off by a no-break space; the other languages write it close.
TEST(ShippedTexts, SetAPercentSignAsTheLanguageDoes)
{
    const ShippedTable shipped;
    for (size_t language = 0; language < TranslationTable::kLanguageCount; ++language) {
        const std::string before = static_cast<Language>(language) == Language::French ? "\u00A0" : "";
        for (const std::string& key : shipped.keys) {
            const std::string& text = shipped.Text(key, static_cast<Language>(language));
            for (size_t sign = text.find('%'); sign != std::string::npos; sign = text.find('%', sign + 1)) {
                // Finds the end of the last character before the sign that is no blank, so the
                // part compared is the whole gap. "5 %" gives one plain blank, which is wrong in
                // all the languages; "5%" gives an empty gap, which is wrong in French alone.
                const size_t mark = text.find_last_not_of(" \u00A0", sign - 1) + 1;
                EXPECT_EQ(text.substr(mark, sign - mark), before) << key << " in language " << language << ": " << text;
            }
        }
    }
}

// An arrow can gain several levels in one battle, and the result tile says so with this one label.
TEST(ShippedTexts, ALevelGainedNamesNoCount)
{
    const ShippedTable shipped;
    for (size_t language = 0; language < TranslationTable::kLanguageCount; ++language)
        EXPECT_THAT(shipped.Text("general_level_up", static_cast<Language>(language)),
                    testing::Not(testing::ContainsRegex("[0-9]")))
            << language;
}

// Before a being or an agent, a bare Vietnamese "Tên" reads as the counter for a person ("the guy on watch").
TEST(ShippedTexts, VietnameseArrowsNamedAfterABeingAreMuiTen)
{
    // Parts of translation keys, each completed with "arrow_" before the lookup.
    constexpr std::string_view kNamedAfterABeing[] = {
        "scout_0", "scout_1", "scout_2",   "scout_3",   "knuckle_1", "knuckle_2", "grave_3",
        "grave_4", "auger_2", "watcher_0", "watcher_1", "watcher_2", "watcher_3", "watcher_4",
    };
    const ShippedTable shipped;
    for (const std::string_view arrow : kNamedAfterABeing)
        EXPECT_THAT(shipped.Text("arrow_" + std::string(arrow), Language::Vietnamese), testing::StartsWith("Mũi Tên "))
            << arrow;
}

TEST(LanguageTest, WhyTheGameCannotStartIsToldInEachLanguageWithWhatToDo)
{
    using enum SystemLanguage;
    // Sets drop duplicates, so ten entries at the end prove that no language fell back to
    // another's text.
    std::set<std::string> titles;
    std::set<std::string> texts;
    for (const SystemLanguage language :
         {English, Korean, Russian, Vietnamese, Portuguese, Spanish, Thai, German, French, ChineseSimplified}) {
        const std::string text = TextBeforeTheGame("general_save_folder_not_writable", language, {"/home/ann/save"});
        // The message has to name the folder that failed and the option that chooses another.
        EXPECT_THAT(text, testing::AllOf(testing::HasSubstr("/home/ann/save"), testing::HasSubstr("--save-dir")));
        titles.insert(TextBeforeTheGame("general_cannot_start", language));
        texts.insert(text);
    }
    EXPECT_EQ(titles.size(), 10);
    EXPECT_EQ(texts.size(), 10);
    // A system language the game doesn't know gets the English text.
    EXPECT_EQ(TextBeforeTheGame("general_cannot_start", Unknown), "Quiverwall cannot start");
}

using TranslationTest = RecordTest;

TEST_F(TranslationTest, PositionsGiveTheShippedTextsWithTheirValues)
{
    // The string has no KEY column and would be refused as a table; the lookups below show that
    // the first one is still in use.
    CSVReader::Read("a second table is never read");
    EXPECT_EQ(Tr(GeneralText::ThroneRank, "B"), "Throne Rank B");
    // A single float is rounded to three decimals here, while the two floats given to Bought below
    // keep all of 0.12345.
    EXPECT_EQ(Tr(GeneralText::ThroneRank, 0.12345f), "Throne Rank 0.123");
    EXPECT_EQ(Tr(GeneralText::ThroneRank, 1e6f), "Throne Rank 1000000");
    // 16777217 is the first whole number a float can't hold, so it comes out right only if
    // integers are not turned into floats on the way.
    EXPECT_EQ(Tr(MarketText::Bought, 16777217, 3), "Bought: 16777217/3");
    EXPECT_EQ(Tr(MarketText::Bought, 0.12345f, 3.0f), "Bought: 0.12345/3");
    EXPECT_EQ(Tr("no_such_key", 1), "");
}

} // namespace
} // namespace qw
