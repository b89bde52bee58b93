/*
 * Checks the forms in which a player record is stored: rows under keys, the older single text with
 * % between its values, and the XML text that fills one slot of a record array. The record tests
 * fill a PlayerRecord through FullRecord, write it, in some cases damage the result, and read it
 * back over a different starting record, so that a match has to come from the stored data. The
 * remaining tests exercise the XML reader and the time stamps on their own, without a running
 * game.
 */
#include "core/record_test.h"
#include "core/save_format.h"
#include "platform/content/type_info.h"
#include "platform/store/record_xml.h"
#include "support/full_record.h"

#include <set>

namespace qw {
namespace {

using namespace std::chrono;
using testing::HasSubstr;
using SaveFormatTest = RecordTest;

TEST_F(SaveFormatTest, EveryFieldHasExactlyOnePlaceInTheSave)
{
    // Addresses go into a multiset, so a field that two visitors reach, or one visitor reaches
    // twice, counts as 2 and fails below, where a plain set would hide it.
    std::multiset<const void*> saved;
    const auto note = [&](std::string_view, auto& field) { saved.insert(&field); };
    ForEachScalar(Data(), note);
    ForEachArray(Data(), note);
    ForEachRecordArray(Data(), note);
    EXPECT_EQ(saved.size(), 92);
    for (const FieldInfo& field : Data().Type().fields) {
        // Fields that the Component base type has as well are no part of the save and are skipped.
        if (!Component::StaticType().FindField(field.name)) {
            EXPECT_EQ(saved.count(ValueRef::Of(Data()).At(field.name).address), 1) << field.name;
        }
    }
}

TEST_F(SaveFormatTest, KeysAreThoseThatExistingSavesUse)
{
    const PlayerRecord record = FullRecord(Data().FirstRun());
    PreferenceStore store;
    WriteKeyedForm(record, store);
    // Scalars are stored under a bare number. Slots of plain arrays put the index before the name,
    // as in 4tutorialComplete, and slots of record arrays put it after, as in currentRuneInfo199.
    // A change to any of these keys would leave existing saves unread.
    const std::pair<const char*, PreferenceValue> cases[] = {
        {"0", record.sumOfPlayTime},
        {"6", record.currentGold},
        {"30", record.currentStage},
        {"39", record.currentHaveScrollCount},
        {"50", record.timeAdjustment},
        {"51", record.cloudLoadDelayTime},
        {"4tutorialComplete", record.tutorialComplete[4]},
        {"35hellTowerColonyLevel", record.hellTowerColonyLevel[35]},
        {"3buffPotionTimer", record.buffPotionTimer[3]},
        {"labUpgradeDataInfo3", ToXml(record.labUpgradeDataInfo[3])},
        {"currentRuneInfo199", ToXml(record.currentRuneInfo[199])},
    };
    for (const auto& [key, value] : cases)
        EXPECT_THAT(store.Find(key), testing::Pointee(value)) << key;
    // Scalar numbers end at 51, so nothing may appear under the next one.
    EXPECT_FALSE(store.HasKey("52"));
}

TEST_F(SaveFormatTest, ARecordThatCannotBeReadCostsOnlyItsSlot)
{
    const PlayerRecord record = FullRecord(Data().FirstRun());
    PreferenceStore store;
    WriteKeyedForm(record, store);
    // Two kinds of damage: a whole number where XML text belongs, and XML that is well formed but
    // holds a level that is no number.
    store.SetInt("currentArrowInfo3", 5);
    store.SetString("hatDataInfo1", "<ClosetDataInfo><level>x</level></ClosetDataInfo>");

    std::vector<std::string> problems;
    const PlayerRecord loaded = ReadKeyedForm(store, Data().FirstRun(), problems);
    EXPECT_THAT(problems, testing::ElementsAre("\"currentArrowInfo3\": a value of another type",
                                               HasSubstr("\"hatDataInfo1\": expected a whole number")));
    // The fallback differs by array: an unreadable arrow becomes an empty slot, while an
    // unreadable hat takes the value of a first run. The neighbouring slots show that reading goes
    // on after a problem.
    EXPECT_EQ(loaded.currentArrowInfo[3], CurrentArrowInfo{});
    EXPECT_EQ(loaded.hatDataInfo[1], Data().FirstRun().hatDataInfo[1]);
    EXPECT_EQ(loaded.currentArrowInfo[4], record.currentArrowInfo[4]);
    EXPECT_EQ(loaded.hatDataInfo[2], record.hatDataInfo[2]);
}

TEST_F(SaveFormatTest, AFullRecordSurvivesTheKeyedForm)
{
    const PlayerRecord record = Data().Record() = FullRecord(Data().FirstRun());
    Saves().SaveData();
    world.reset();

    std::vector<std::string> problems;
    // Starting from a copy keeps fields that no visitor reaches equal, and clearing the visited
    // ones means that each has to be filled from the file again.
    PlayerRecord blank = record;
    ForEachScalar(blank, [](std::string_view, auto& value) { value = {}; });
    ForEachArray(blank, [](std::string_view, auto& array) { std::ranges::fill(array, 0); });
    ForEachRecordArray(
        blank, [](std::string_view, auto& array) { std::ranges::fill(array, std::decay_t<decltype(array[0])>{}); });
    EXPECT_TRUE(ReadKeyedForm(PreferenceStore(folder.path), blank, problems) == record);
    EXPECT_THAT(problems, testing::IsEmpty());
}

TEST_F(SaveFormatTest, AFullRecordSurvivesTheTextFormToSevenDigits)
{
    PlayerRecord record = FullRecord(Data().FirstRun());
    // Seven digits turn 12345678 into 1.234568E+07, which reads back as 12345680. That is why the
    // expected record is changed further down before the comparison.
    record.sumOfPlayTime = 12345678;
    record.currentHavePerkBookCount = {9001, 9002, 9003};
    std::string text = WriteTextForm(record);
    EXPECT_THAT(text, testing::StartsWith("1.234568E+07%2.25%3.25%True%"));

    // The three book counts stand in the text twice. Changing the first 9001 to 7001 must have no
    // effect on what is read.
    const size_t books = text.find("%9001%9002%9003%9001%9002%9003%");
    ASSERT_NE(books, text.npos);
    text[books + 1] = '7'; // The second copy counts.
    record.sumOfPlayTime = 12345680;
    EXPECT_TRUE(ReadTextForm(text, Data().FirstRun()) == record);
}

TEST(RecordXml, WritesTheStoredForm)
{
    const CurrentRuneInfo rune{true, 1, {{-1, 7, -1}, {0, 2, 0}}, 3, 0.1f, {4, -1}, {-INFINITY, 0}, 12};
    EXPECT_EQ(ToXml(rune), R"(<?xml version="1.0" encoding="utf-16"?>
<CurrentRuneInfo xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <haveRune>true</haveRune>
  <currentRuneType>1</currentRuneType>
  <currentPerk>
    <perkID>
      <int>-1</int>
      <int>7</int>
      <int>-1</int>
    </perkID>
    <perkLevel>
      <int>0</int>
      <int>2</int>
      <int>0</int>
    </perkLevel>
  </currentPerk>
  <currentTier>3</currentTier>
  <basicDamage>0.1</basicDamage>
  <statOptionID>
    <int>4</int>
    <int>-1</int>
  </statOptionID>
  <statOptionAmount>
    <float>-INF</float>
    <float>0</float>
  </statOptionAmount>
  <connectedArrowDataIndex>12</connectedArrowDataIndex>
</CurrentRuneInfo>)");
    EXPECT_EQ(FromXml<CurrentRuneInfo>(ToXml(rune)), rune);
    EXPECT_THAT(ToXml(CurrentArrowInfo{}), HasSubstr("<unlockedSuperPerk>\n    <boolean>false</boolean>"));
}

TEST(RecordXml, TakesMissingUnknownAndSurplusElementsButNoBrokenText)
{
    // Elements left out keep the value of the default passed in, here -1 for the second and third
    // perk. Spaces around a number and the unknown glow element are accepted.
    EXPECT_EQ(FromXml("<Perk><perkID><int> 4 </int></perkID><glow/></Perk>", Perk::None()), (Perk{{4, -1, -1}}));
    EXPECT_EQ(FromXml<Perk>("<Perk><perkID><int>1</int><int>2</int><int>3</int><int>4</int></perkID></Perk>"),
              (Perk{{1, 2, 3}}));
    // Rejected are empty or cut text, a wrong or second root, and numbers that are empty,
    // fractional or, like 2147483648, one above the highest int.
    for (const char* text :
         {"", "junk", "<Perk>", "<Rune/>", "<Perk/><Perk/>", "<Perk><perkID><int/></perkID></Perk>",
          "<Perk><perkID><int>1.5</int></perkID></Perk>", "<Perk><perkID><int>2147483648</int></perkID></Perk>"})
        EXPECT_THROW(FromXml<Perk>(text), StoredTextError) << text;
}

TEST(TimeStamp, HoldsUtcTicksSinceTheYearOne)
{
    // 621355968000000000 ticks lie between the year 1 and 1970.
    EXPECT_EQ(WriteTimeStamp(sys_days(1970y / 1 / 1)), "-8602016068854775808");

    const VirtualTimeSource twoHoursAhead({}, 2h);
    const LocalTime midnight = local_days(1970y / 1 / 1);
    // The first text is the tick count with the top bit set, 621355968000000000 - 2^63, and marks
    // UTC, so the two hours of the local clock are added. Without a mark, or with 2^62 added as in
    // the third text, the ticks are taken as local time unchanged. Text that is no number, does
    // not fit 64 bits or gives no valid time yields an empty optional.
    const std::pair<const char*, std::optional<LocalTime>> cases[] = {
        {"-8602016068854775808", midnight + 2h},
        {"621355968000000000", midnight},
        {"5233041986427387904", midnight},
        {"", {}},
        {"yesterday", {}},
        {"-1", {}},
        {"99999999999999999999", {}},
    };
    for (const auto& [text, time] : cases)
        EXPECT_TRUE(ReadTimeStamp(text, twoHoursAhead) == time) << text;
}

} // namespace
} // namespace qw
