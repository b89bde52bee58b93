/*
 * Drives the game's screens through scripted taps, waits and calls, then compares the labels they
 * show with what a player of one language should read. The fixture switches the shared static
 * language for the length of a test and puts English back afterwards. The tests prepare the
 * player's data and tables first, open a screen, and read its labels by path or walk all of them.
 * One plain test checks number formatting without any screen.
 */
#include "core/data_manager.h"
#include "platform/scene/scene_tree.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "support/game_test.h"
#include "tables/arrow_info_manager.h"
#include "tables/csv_reader.h"
#include "tables/runestone_info_manager.h"
#include "tables/translation.h"
#include "tables/translation_table.h"

namespace qw {
namespace {

using testing::EndsWith;

// Texts that code puts together, read by a player of one language.
template <CSVReader::Language kLanguage>
class ScreensIn : public GameTest {
protected:
    // The base fixture is constructed before this line runs, so anything it has already written is
    // still in the earlier language.
    ScreensIn() { CSVReader::language = kLanguage; }
    ~ScreensIn() override { CSVReader::language = CSVReader::Language::English; }

    // Strips the one newline that printing adds and nothing else, so blanks at the end of a label
    // still count in a comparison. A label without text comes back empty.
    std::string Shown(const std::string& label)
    {
        std::string printed = Play("print text:" + label);
        if (!printed.empty() && printed.back() == '\n')
            printed.pop_back();
        return printed;
    }
};

using GermanScreens = ScreensIn<CSVReader::Language::German>;
using RussianScreens = ScreensIn<CSVReader::Language::Russian>;
using FrenchScreens = ScreensIn<CSVReader::Language::French>;

// A level reads the same way on every screen.
TEST_F(GermanScreens, WriteEveryLevelWithTheTranslatedCaption)
{
    DataManager& data = DataManager::Instance();
    // The upgrades below are paid for out of these amounts, so they are set before the first
    // screen opens.
    data.currentGold = data.currentRuby = 1e6f;
    data.currentHaveScrollCount = 100;
    data.currentHaveSkillMaterialCount.fill(500);
    data.slimeArrowExpItem.fill(5);
    ArrowInfoManager::instance->AddNewArrow(kArrowLineCount, 0, 0, 0, 0);
    // The first runestone is the one upgraded, and the other three are selected as its material in
    // the forge.
    for (int part = 0; part < 4; ++part)
        RunestoneInfoManager::instance->AddNewRunestone(PerkType::Basic, 0, 0);

    Play("tap LabButton\nwait 0.5");
    // The lab shows a tower's stored level as it is, while a new arrow, skill or perk stored at 0
    // is shown as level 1.
    EXPECT_EQ(Shown("Tower0/Level"), "St. 0");
    Play("tap LabWindow/Close\ntap ArmoryButton\nwait 0.4\ntap ArrowInventory/Arrow1\nwait 0.4");
    EXPECT_EQ(Shown("Showcase/Level"), "St. 1");
    // Matching the end leaves the skill's name free to change; only the caption and the blank
    // before it are pinned.
    EXPECT_THAT(Shown("Abilities/Skill/Name"), EndsWith(" St. 1"));
    Play("call TeamEquipManager.OpenPerkInfoPopup 0 0");
    EXPECT_THAT(Shown("PerkInfoPopup/Name"), EndsWith("   St. 1"));
    Play("call TeamEquipManager.ClosePerkInfoPopup\ntap Socket0/Empty\nwait 0.4\ntap Rune0");
    EXPECT_THAT(Shown("StoredRunePopup/Perk"), EndsWith(" St. 1"));
    Play("tap StoredRunePopup/UpgradeRune\ntap Rune1\ntap SelectRune\ntap Rune2\ntap SelectRune\ntap Rune3\n"
         "tap SelectRune\ntap RuneForge/UpgradeButton\nwait 2");
    EXPECT_EQ(Shown("RuneResultPopup/Side0/Column/Perk/Amount"), "St. 1");
    Play("tap RuneResultPopup/Confirm\ntap RuneForge/Back\nwait 1");

    Play("tap BlacksmithButton\ntap ArrowInventory/Arrow0\ntap SmithTab1\ntap PerkPage/Perk0\nwait 0.3");
    EXPECT_EQ(Shown("PerkPage/Levels/Prev"), "St. 1");
    // A substring match leaves room for markup around the new level.
    EXPECT_THAT(Shown("PerkPage/Levels/After"), testing::HasSubstr("St. 2"));
    Play("tap SmithTab2\nwait 0.3");
    EXPECT_EQ(Shown("SkillPage/Levels/Prev"), "St. 1");
    Play("tap SmithTab0\ntap ArrowInventory/Slime0\ntap LevelPage/UpgradeButton\nwait 2");
    EXPECT_EQ(Shown("LevelUpPopup/Levels/Prev"), "St. 1");
    // The skill button belongs to the battle, so the script waits for the battle state to come
    // true before the label is read.
    Play("tap LevelUpPopup/Close\ntap SmithFrame/Back\ntap ArmoryFrame/Back\ntap StartButton\n"
         "until GameManager.battleState == true 5");
    EXPECT_EQ(Shown("SkillButton2/Level"), "St. 1");
}

// An arrow's flavour line stands between the language's own quotation marks.
TEST_F(GermanScreens, QuoteAnArrowsLineAsGermanDoes)
{
    // Both sides use the translated explanation, so these checks pin the low opening and high
    // closing mark rather than the wording.
    const ArrowInfoManager& arrows = *ArrowInfoManager::instance;
    Play("call MainManager.OpenGetNewArrowPopup 85\nwait 1.2");
    EXPECT_EQ(Shown("NewArrowPopup/Description"), "„" + Tr(arrows.arrowInfo[85].explanation) + "“");
    // The second number is the arrow whose line the popup quotes, here 37. The earlier popup is
    // confirmed first.
    Play("tap NewArrowPopup/Confirm\ncall BlackSmithManager.SetEvolutionResultPopup 21 37");
    EXPECT_EQ(Shown("EvolutionPopup/Description"), "„" + Tr(arrows.arrowInfo[37].explanation) + "“");
}

// On a card, the level's caption and its number stand a blank apart, in every language.
TEST_F(RussianScreens, KeepABlankBetweenACardsLevelCaptionAndItsNumber)
{
    constexpr float kBlank = 6; // pixels: a blank of the caption's font
    Play("tap ArmoryButton\nwait 0.4");
    SceneObject& card = ObjectAt("ArrowInventory/Arrow0");
    // Measures the drawn glyphs instead of the label's box, and takes them through the object's
    // matrix so that two labels with different positions can be compared in one space.
    const auto ink = [&](std::string_view part) {
        const Text& label = card.FindDescendant(part)->Require<Text>();
        return label.Object().Matrix().Bounds(label.InkArea().value());
    };
    // The language changes while the same card stays open. No restore is needed here, since the
    // fixture's destructor sets English again.
    for (size_t language = 0; language < TranslationTable::kLanguageCount; ++language) {
        CSVReader::language = static_cast<CSVReader::Language>(language);
        // The gap runs from the right edge of the caption to the left edge of the number,
        // converted from units to pixels.
        EXPECT_GE((ink("LevelText").min.x - ink("LevelCaption").max.x) * kPixelsPerUnit, kBlank) << language;
    }
}

// A decimal takes the sign of the language that it is shown in, and its thousands stay unmarked, so that neither can
// be taken for the other.
TEST(ShownNumbers, WriteTheDecimalSignOfTheLanguage)
{
    using enum CSVReader::Language;
    const std::pair<CSVReader::Language, std::string> kHalves[] = {
        {English, "7.5"}, {Korean, "7.5"}, {Russian, "7,5"}, {Vietnamese, "7,5"}, {Portuguese, "7,5"},
        {Spanish, "7,5"}, {Thai, "7.5"},   {German, "7,5"},  {French, "7,5"},     {Chinese, "7.5"}};
    // This test has no fixture to put the language back, so it keeps the current one and restores
    // it at the end. A failed EXPECT does not leave the test, so the restore is still reached.
    const CSVReader::Language shown = CSVReader::language;
    for (const auto& [language, half] : kHalves) {
        CSVReader::language = language;
        EXPECT_EQ(ShownUpTo(7.5f, 2), half) << Index(language);
        // The sign is the second character of the half, so "7,5" gives "-1234,125". No mark
        // appears between the 1 and the 234.
        EXPECT_EQ(ShownUpTo(-1234.125f, 3), "-1234" + half.substr(1, 1) + "125") << Index(language);
        // The second argument is a limit on decimals, not a fixed count: a whole number gets no
        // sign and no zeros.
        EXPECT_EQ(ShownUpTo(2000, 1), "2000") << Index(language);
        // French alone sets the percent sign off, by a blank that never breaks the line.
        EXPECT_EQ(WithPercentSign(ShownUpTo(7.5f, 2)), half + (language == French ? "\u00A0%" : "%"))
            << Index(language);
    }
    CSVReader::language = shown;
}

TEST_F(RussianScreens, ShowADecimalWithAComma)
{
    ArrowInfoManager& arrows = *ArrowInfoManager::instance;
    // The rate is a fraction in the table, so 0.075 must read 7.5 percent. It is set before the
    // armoury opens, so the popup works from the new value.
    arrows.arrowInfo[DataManager::Instance().currentArrowInfo[0].currentArrowID].basicCriticalRate = 0.075f;
    Play("tap ArmoryButton\nwait 0.4\ntap ArrowInventory/Arrow0\nwait 0.4\ntap TeamEquipPanel/InfoButton\nwait 0.4");
    EXPECT_EQ(Shown("ArrowInfoPopup/Stats/Stat2/Amount"), "7,5%");

    // Values put into a translated text follow the same rule as numbers that stand alone.
    EXPECT_EQ(CSVReader::GetLocalizedValue("perk_keen_eye_desc", 2.25), "Шанс крита +2,25%.");
}

// Wherever the game writes a percent sign after a number, French keeps a no-break space before it, as in its texts.
TEST_F(FrenchScreens, SetAPercentSignOffByANoBreakSpace)
{
    // Counts labels with a percent sign, not the signs themselves, and a label still live on a
    // later screen counts again. The minimum checked further down keeps the test from passing on
    // screens that show hardly any.
    int percents = 0;
    const auto check = [&](std::string_view screen) {
        for (const Text* label : World::Current().Tree().Root().GetAllInChildren<Text>()) {
            const std::string_view text = label->Shown();
            // Labels that are not live are passed over, as the player can't see them.
            if (!label->IsLive() || text.find('%') == std::string::npos)
                continue;
            ++percents;
            for (size_t sign = text.find('%'); sign != std::string::npos; sign = text.find('%', sign + 1))
                EXPECT_TRUE(text.substr(0, sign).ends_with("\u00A0"))
                    << screen << ": " << label->Object().Path() << " reads " << text;
        }
    };
    DataManager& data = DataManager::Instance();
    data.currentGold = data.currentRuby = 1e6f;
    data.accumulatedThroneExp = 10;
    ArrowInfoManager& arrows = *ArrowInfoManager::instance;
    arrows.AddNewArrow(kArrowLineCount, 0, 0, 0, 0);
    arrows.arrowInfo[data.currentArrowInfo[0].currentArrowID].skillID = SkillId::Spikes;
    RunestoneInfoManager& runes = *RunestoneInfoManager::instance;
    runes.AddNewRunestone(PerkType::Basic, 0, 4);
    // Picks the first option that is a percentage, since the option's ID is its index in the
    // table. The table must hold at least one.
    const auto percentage =
        std::ranges::find_if(runes.optionValue, [](const auto& option) { return option.percentage; });
    data.currentRuneInfo[0].statOptionID[0] = static_cast<int>(percentage - runes.optionValue.begin());

    // The lobby was written before the language changed; its header is written again once the popup opens.
    Play("call MainManager.OpenGetNewArrowPopup 85\nwait 1.2");
    check("new arrow");
    Play("tap NewArrowPopup/Confirm\ntap ArmoryButton\nwait 0.4\ntap ArrowInventory/Arrow1\nwait 0.4\n"
         "tap TeamEquipPanel/InfoButton\nwait 0.4");
    check("arrow details");
    Play("tap ArrowInfoPopup/Close\ntap Socket0/Empty\nwait 0.4\ntap Rune0\nwait 0.3");
    check("runestone");
    Play("tap StoredRunePopup/Close\ntap RuneStorage/Pouch/Close\ntap BlacksmithButton\ntap ArrowInventory/Arrow0\n"
         "tap SmithTab1\ntap PerkPage/Perk0\nwait 0.3");
    check("perk");
    Play("tap SmithTab2\nwait 0.3");
    check("skill");
    Play("tap SmithTab3\nwait 0.3");
    check("super level");
    EXPECT_GE(percents, 17);

    // These two labels are read by path and stay outside the count. The changed value is wrapped
    // in a colour tag, so its percent sign comes before the closing tag.
    Play("call BlackSmithManager.SetEvolutionResultPopup 21 37");
    EXPECT_THAT(Shown("EvolutionPopup/CriticalRate/Prev"), EndsWith("\u00A0%"));
    EXPECT_THAT(Shown("EvolutionPopup/CriticalRate/After"), EndsWith("\u00A0%</color>"));
}

} // namespace
} // namespace qw
