#include "core/record_test.h"
#include "tables/translation.h"
#include "tables/translation_table.h"

#include <set>

namespace qw {
namespace {

using Language = CSVReader::Language;
using testing::Pointee;

const std::string kHeader = "KEY,English,Korean,Russian,Vietnamese,Portuguese,Spanish,Thai,German,French,Chinese";

std::string Row(const std::string& key, const std::string& english)
{
    return key + "," + english + ",,,,,,,,,last";
}

TEST(TranslationTableTest, CellsAreCleaned)
{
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
    const TranslationTable table(
        "Note," + kHeader + "\r\n-," + Row("a", "A") + "\n\r\n,skipped\r-," + Row("007", "B") + ",extra\n", "test.csv");
    EXPECT_THAT(table.Find("a", Language::English), Pointee(std::string("A")));
    EXPECT_THAT(table.Find("7", Language::English), Pointee(std::string("B")));
    EXPECT_EQ(table.Find("skipped", Language::English), nullptr);
    EXPECT_EQ(TranslationTable(kHeader, "test.csv").Find("KEY", Language::English), nullptr);
}

TEST(TranslationTableTest, AMalformedTableNamesItsRow)
{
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
    EXPECT_EQ(TranslationTable::Substitute("& vs ^", {"a^", "b"}), "ab vs b");
    EXPECT_EQ(TranslationTable::Substitute("&, & and ^@", {"R&D"}), "R&D, R&D and ^@");
    EXPECT_EQ(TranslationTable::Substitute("@^&", {"1", "2", "3"}), "321");
}

TEST(LanguageTest, OnlySimplifiedChineseReadsChinese)
{
    EXPECT_EQ(CSVReader::LanguageFor(SystemLanguage::ChineseSimplified), Language::Chinese);
    EXPECT_EQ(CSVReader::LanguageFor(SystemLanguage::Thai), Language::Thai);
    for (const auto other : {SystemLanguage::ChineseTraditional, SystemLanguage::Chinese, SystemLanguage::Unknown})
        EXPECT_EQ(CSVReader::LanguageFor(other), Language::English);
}

TEST(LanguageTest, WhyTheGameCannotStartIsToldInEachLanguageWithWhatToDo)
{
    using enum SystemLanguage;
    std::set<std::string> titles;
    std::set<std::string> texts;
    for (const SystemLanguage language :
         {English, Korean, Russian, Vietnamese, Portuguese, Spanish, Thai, German, French, ChineseSimplified}) {
        const std::string text = TextBeforeTheGame("general_save_folder_not_writable", language, {"/home/ann/save"});
        EXPECT_THAT(text, testing::AllOf(testing::HasSubstr("/home/ann/save"), testing::HasSubstr("--save-dir")));
        titles.insert(TextBeforeTheGame("general_cannot_start", language));
        texts.insert(text);
    }
    EXPECT_EQ(titles.size(), 10);
    EXPECT_EQ(texts.size(), 10);
    EXPECT_EQ(TextBeforeTheGame("general_cannot_start", Unknown), "Quiverwall cannot start");
}

using TranslationTest = RecordTest;

TEST_F(TranslationTest, PositionsGiveTheShippedTextsWithTheirValues)
{
    CSVReader::Read("a second table is never read");
    EXPECT_EQ(Tr(GeneralText::ThroneRank, "B"), "Throne Rank B");
    EXPECT_EQ(Tr(GeneralText::ThroneRank, 0.12345f), "Throne Rank 0.123");
    EXPECT_EQ(Tr(GeneralText::ThroneRank, 1e6f), "Throne Rank 1000000");
    EXPECT_EQ(Tr(MarketText::Bought, 16777217, 3), "Bought: 16777217/3");
    EXPECT_EQ(Tr(MarketText::Bought, 0.12345f, 3.0f), "Bought: 0.12345/3");
    EXPECT_EQ(Tr("no_such_key", 1), "");
}

} // namespace
} // namespace qw
