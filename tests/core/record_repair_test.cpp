/*
 * Checks that a damaged player record is repaired into a sound one without losing what can be
 * kept. The tests start from a full record or a first-run one, damage chosen fields, run the
 * repair and compare the result, with the soundness check as a second opinion. One test goes
 * through a save and a restart instead, since loading has to repair as well.
 */
#include "core/record_test.h"
#include "lobby/main_manager.h"
#include "platform/content/type_info.h"
#include "support/full_record.h"

#include <fmt/format.h>

namespace qw {
namespace {

using RecordRepairTest = RecordTest;
using testing::ElementsAre;

TEST_F(RecordRepairTest, BringsValuesIntoRange)
{
    struct Case {
        const char *field, *stored, *repaired;
    };
    // The full record holds 200 arrows and 200 runestones. What the collections themselves tell is
    // worked out again: a stored count of 3 becomes 200, and a link to arrow 777 becomes 4, the
    // arrow that holds the runestone. Other values are brought to a limit or reset, and a list
    // that is too short is filled up with zeros.
    const Case cases[] = {
        {"currentGold", "-5", "0"},
        {"arrowBox[2]", "-1", "0"},
        {"currentStage", "2147483647", "1000000"},
        // Counts that no play gathers, whose next step would leave their type.
        {"spinhousePlayCount", "2147483647", "1000000000"},
        {"dailyQuestSolvedCondition[4]", "2147483647", "1000000000"},
        {"arrowBox[0]", "1000000001", "1000000000"},
        {"currentNormalTicket", "1000000000", "1000000000"},
        {"equippedHatIndex", "15", "0"},
        {"maxHaveArrowCount", "201", "200"},
        {"maxHaveRuneCount", "7", "200"},
        {"currentHaveArrowCount", "3", "200"},
        {"archerActivated[2]", "false", "true"},
        {"currentArrowEquippedPosition[1]", "900", "1"},
        {"labUpgradeDataInfo[0].level", "3 -1", "3 0 0 0 0 0 0 0 0 0 0 0 0 0"},
        {"currentArrowInfo[95].currentArrowID", "96", "95"},
        {"currentArrowInfo[20].currentTier", "5", "1"},
        {"currentArrowInfo[9].currentEquippedPositionIndex", "5", "-1"},
        {"currentArrowInfo[9].currentSuperLevel", "11", "10"},
        {"currentArrowInfo[9].currentSkillLevel", "10", "9"},
        {"currentArrowInfo[9].currentArrowPerk.perkID", "16 -2 15", "-1 -1 15"},
        // Out of range; its own runestone; one of another type.
        {"currentArrowInfo[4].currentEquippedRuneIndexFromDataManager", "200 4 3", "-1 4 -1"},
        // A runestone that an earlier arrow holds.
        {"currentArrowInfo[4].currentEquippedRuneIndexFromDataManager[0]", "3", "-1"},
        {"currentRuneInfo[4].connectedArrowDataIndex", "777", "4"},
        {"currentRuneInfo[4].currentPerk.perkID", "2 -1 2", "-1 0 -1"},
        {"currentRuneInfo[4].currentTier", "6", "5"},
        {"currentRuneInfo[4].statOptionID", "17 16", "-1 16"},
        // These are sound as they are.
        {"cloudLoadDelayTime", "-1", "-1"},
        {"difficultyLevel", "-3", "-3"},
    };
    for (const auto& [field, stored, repaired] : cases) {
        // Each case starts from a fresh full record, so that damage from one cannot hide or cause
        // a change in the next.
        Data().Record() = FullRecord(Data().FirstRun());
        ValueRef::Of(Data()).At(field).Parse(stored);
        // A record counts as sound before the repair exactly when the case expects no change.
        EXPECT_EQ(IsSound(Data()), std::string_view(stored) == repaired) << field;
        RepairRecord(Data(), Data().FirstRun());
        EXPECT_EQ(ValueRef::Of(Data()).At(field).Format(), repaired) << field;
        EXPECT_TRUE(IsSound(Data())) << field;
    }
}

TEST_F(RecordRepairTest, ACollectionSavedBeyondItsCapacityLoadsWithTheCapacityRaised)
{
    const struct {
        // The loaded capacity is the larger of the two: 39 with 40 owned becomes 40, while 41
        // stays 41.
        int owned, capacity, loaded;
    } cases[] = {{40, 39, 40}, {40, 40, 40}, {40, 41, 41}, {40, 1, 40}, {200, 199, 200}};
    for (const auto& [owned, capacity, loaded] : cases) {
        SCOPED_TRACE(fmt::format("{} owned, room for {}", owned, capacity));
        PlayerRecord record = FullRecord(Data().FirstRun());
        std::fill(record.currentArrowInfo.begin() + owned, record.currentArrowInfo.end(), CurrentArrowInfo{});
        std::fill(record.currentRuneInfo.begin() + owned, record.currentRuneInfo.end(), CurrentRuneInfo{});
        // Emptying the tail leaves counts and links that still speak of 200. They are repaired
        // here, so that the capacity is the one thing wrong in the save.
        RepairRecord(record, Data().FirstRun());
        // The capacity is set after the repair, which would otherwise have raised it already.
        record.maxHaveArrowCount = record.maxHaveRuneCount = capacity;
        Data().Record() = record;
        Saves().SaveData();
        KillAndRestart();

        EXPECT_EQ(Data().currentHaveArrowCount, owned);
        EXPECT_EQ(Data().currentHaveRuneCount, owned);
        EXPECT_EQ(Data().maxHaveArrowCount, loaded);
        EXPECT_EQ(Data().maxHaveRuneCount, loaded);
        // One more arrow finds room only below the capacity.
        EXPECT_EQ(FindComponent<MainManager>().GetArrow(3), loaded > owned);
    }
}

TEST_F(RecordRepairTest, ClosesGapsAndKeepsEveryRunestoneInItsArrow)
{
    const PlayerRecord full = FullRecord(Data().FirstRun());
    PlayerRecord record = full;
    // The arrow at index 0 and two runestones are taken out of the middle of things, so later
    // entries move down: arrows by one, runestones after index 6 by two.
    record.currentArrowInfo[0] = {};
    record.currentRuneInfo[5] = record.currentRuneInfo[6] = {};

    // The result is false because the record was not sound when it came in.
    EXPECT_FALSE(RepairRecord(record, Data().FirstRun()));
    EXPECT_EQ(record.currentHaveArrowCount, 199);
    EXPECT_EQ(record.currentHaveRuneCount, 198);
    // Each position follows its arrow to the new index, and the first is empty because its arrow
    // is gone.
    EXPECT_THAT(record.currentArrowEquippedPosition, ElementsAre(-1, 0, 1, 2, 3));
    // The runestone at index 0 is kept, but the arrow it was in no longer exists.
    EXPECT_EQ(record.currentRuneInfo[0].connectedArrowDataIndex, kNone);
    // This was arrow 5, whose own runestone was one of those removed.
    EXPECT_THAT(record.currentArrowInfo[4].currentEquippedRuneIndexFromDataManager, ElementsAre(-1, -1, -1));
    // Arrow 7 with runestone 7 has become arrow 6 with runestone 5.
    EXPECT_THAT(record.currentArrowInfo[6].currentEquippedRuneIndexFromDataManager, ElementsAre(-1, 5, -1));
    EXPECT_EQ(record.currentRuneInfo[5].connectedArrowDataIndex, 6);
    // The damage value shows that the runestone itself moved, not just the link to it.
    EXPECT_EQ(record.currentRuneInfo[5].basicDamage, full.currentRuneInfo[7].basicDamage);
}

TEST_F(RecordRepairTest, TheMainArcherAlwaysGetsAnArrow)
{
    // The main archer has position 2. With no arrows one is supplied, and a free arrow is used
    // before one is taken from a support. If both arrows are with supports, the first is moved
    // over: claims of 1 and 3 become 2 and 3. Of two arrows claiming position 2 the later keeps
    // it.
    const std::pair<std::vector<int>, std::array<int, kArcherCount>> cases[] = {
        {{}, {-1, -1, 0, -1, -1}},
        {{1, kNone}, {-1, 0, 1, -1, -1}},
        {{1, 3}, {-1, -1, 0, 1, -1}},
        {{2, 2}, {-1, -1, 1, -1, -1}},
    };
    for (const auto& [claimed, positions] : cases) {
        PlayerRecord record = Data().FirstRun();
        // The first-run arrow is removed, so that the claimed arrows are the ones the repair has
        // to work with.
        record.currentArrowInfo[0] = {};
        for (size_t i = 0; i < claimed.size(); ++i)
            record.currentArrowInfo[i] = {true, 7, 0, claimed[i]};
        RepairRecord(record, Data().FirstRun());
        EXPECT_EQ(record.currentArrowEquippedPosition, positions);
        EXPECT_TRUE(IsSound(record));
    }
}

} // namespace
} // namespace qw
