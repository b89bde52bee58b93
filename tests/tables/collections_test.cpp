/*
 * Checks that arrows and runestones keep their links while they are granted, removed, sorted,
 * rerolled and loaded. Both live in slots of the player's record and refer to each other by slot
 * index, so whatever moves or empties a slot must also mend the indices on the other side. The
 * tests change the record through the two managers or by hand, then compare exact indices, and
 * several end with IsSound() on the whole record.
 */
#include "core/record_repair.h"
#include "tables/tables_test.h"

#include <set>

namespace qw {
namespace {

using testing::ElementsAre;
using CollectionsTest = TablesTest;

TEST_F(CollectionsTest, AFullCollectionRefusesAGrantAndSaysSo)
{
    // The record already holds its first arrow, so room for two arrows and one rune leaves one
    // grant of each.
    Data().maxHaveArrowCount = 2;
    Data().maxHaveRuneCount = 1;
    EXPECT_TRUE(arrows.AddNewArrow(1, 0, 0, 0, 0));
    EXPECT_TRUE(runes.AddNewRunestone(0, 0, 0));

    // A copy, so the comparison below shows that a refused grant changed nothing at all.
    const PlayerRecord full = Data().Record();
    EXPECT_FALSE(arrows.AddNewArrow(1, 0, 0, 0, 0));
    EXPECT_FALSE(runes.AddNewRunestone(0, 0, 0));
    EXPECT_TRUE(Data().Record() == full);
}

TEST_F(CollectionsTest, AGrantFillsAHoleInsteadOfOverwritingWhatIsOwned)
{
    runes.AddNewRunestone(PerkType::Basic, 1, 0);
    runes.AddNewRunestone(PerkType::Ultimate, 2, 5);
    const CurrentRuneInfo prized = Data().currentRuneInfo[1];
    runes.RemoveRune(0);
    // One rune is left, in slot 1. A grant that took the number owned as its slot would overwrite
    // it; the free slot is 0.
    runes.AddNewRunestone(PerkType::Unique, 3, 0);
    EXPECT_EQ(Data().currentRuneInfo[1], prized);

    AddArrow(1);
    AddArrow(90);
    arrows.RemoveArrow(1);
    AddArrow(2);
    EXPECT_EQ(Arrow(2).currentArrowID, 90);
    EXPECT_TRUE(IsSound(Data().Record()));
}

// The slots start as 0: the first arrow, 1: id 40, 2: id 95, 3: id 47, 4: id 45, 5: id 50. Arrow
// 95 is equipped and holds a rune when it is removed, so its position and its rune must both be
// let go.
TEST_F(CollectionsTest, SortingArrowsCarriesPositionsAndRunestonesAlong)
{
    AddArrow(40, 5);
    const int consumed = AddArrow(95);
    AddArrow(47, 4);
    const int support = AddArrow(45, 5);
    AddArrow(50);
    Arrow(support).currentEquippedPositionIndex = 1;
    Arrow(consumed).currentEquippedPositionIndex = 3;
    arrows.ResetArrowEquippedPositionIndex();
    const int kept = AddRuneTo(support, PerkType::Basic, 0, 0);
    const int freed = AddRuneTo(consumed, PerkType::Unique, 0, 0);

    // The second removal meets a slot that is already empty, and -1 and 200 are no owned arrow.
    // All three must do no harm.
    for (const int index : {consumed, consumed, -1, 200})
        arrows.RemoveArrow(index);
    EXPECT_EQ(Data().currentRuneInfo[freed].connectedArrowDataIndex, kNone);
    arrows.SortingCurrentArrowInfoData();

    std::vector<int> ids;
    for (int index = 0; index < 6; ++index)
        ids.push_back(Arrow(index).currentArrowID);
    // Tier comes first, so 50 leads. Within the next tier 47 comes last, having been added with 4
    // where the others have 5. The removed arrow's hole ends up behind the owned ones.
    EXPECT_THAT(ids, ElementsAre(50, 45, 40, 47, 0, kNone));
    // Indexed by position, holding arrow slots: arrow 45 at position 1 is now in slot 1, and the
    // first arrow at position 2 is in slot 4. Position 3 was freed with arrow 95.
    EXPECT_THAT(Data().currentArrowEquippedPosition, ElementsAre(kNone, 1, 4, kNone, kNone));
    EXPECT_EQ(Data().currentRuneInfo[kept].connectedArrowDataIndex, 1);
    EXPECT_TRUE(IsSound(Data().Record()));
}

TEST_F(CollectionsTest, SortingRunestonesCarriesSocketsAlong)
{
    AddRuneTo(0, PerkType::Basic, 0, 3);
    AddRuneTo(0, PerkType::Ultimate, 0, 3);
    const int consumed = AddRuneTo(0, PerkType::Unique, 0, 5);
    runes.AddNewRunestone(PerkType::Unique, 0, 4);

    for (const int index : {consumed, consumed, -1, 200})
        runes.RemoveRune(index);
    // Sockets go by perk type, so removing the unique rune empties the middle one.
    EXPECT_THAT(Arrow(0).currentEquippedRuneIndexFromDataManager, ElementsAre(0, kNone, 1));
    runes.SortingCurrentRuneInfoData();

    EXPECT_EQ(Data().currentRuneInfo[0].currentTier, 4);
    // The loose tier 4 rune takes slot 0. The two of tier 3 follow with the ultimate one ahead, so
    // the basic rune moves from 0 to 2 and the ultimate one stays at 1.
    EXPECT_THAT(Arrow(0).currentEquippedRuneIndexFromDataManager, ElementsAre(2, kNone, 1));
    EXPECT_TRUE(IsSound(Data().Record()));
}

TEST_F(CollectionsTest, RollsFollowTheTierAndLeaveTheRunestoneInItsArrow)
{
    using testing::AllOf, testing::Ge, testing::Le;
    runes.basicDamageValue = {.min = 1, .max = 2};
    runes.mulByTierBasicDamage = runes.mulByTierOption = {1, 3, 9, 27, 81, 243};
    for (int id = 0; id < kRuneOptionKinds; ++id)
        runes.optionValue[id] = {.percentage = id % 2 == 1, .min = 2, .max = 4};
    const int index = AddRuneTo(0, PerkType::Ultimate, 0, 0);
    // A reference into the record, so it shows each new roll, which is written over the same slot.
    const CurrentRuneInfo& rune = Data().currentRuneInfo[index];
    const int perkLevels[] = {0, 0, 1, 2, 3, 4};

    std::set<int> rolled;
    for (int roll = 0; roll < 300; ++roll) {
        const int tier = roll % kTierCount;
        const float scale = runes.mulByTierOption[tier];
        runes.CopyNewRuneToSpecificDataIndex(index, PerkType::Ultimate, 7, tier);
        ASSERT_EQ(rune.currentPerk, (Perk{{kNone, kNone, 7}, {0, 0, perkLevels[tier]}}));
        ASSERT_THAT(rune.basicDamage / scale, AllOf(Ge(1), Le(2)));
        for (int line = 0; line < kRuneOptionLines; ++line) {
            const int id = rune.statOptionID[line];
            // Percentage options are stored as fractions. At tier 2, with scale 9, a roll of 3 is
            // stored as 0.27 for an odd id and as 27 for an even one; both come back to 3.
            const float amount = rune.statOptionAmount[line] / scale * (id % 2 == 1 ? 100 : 1);
            // The second line stays empty in the two lowest tiers.
            ASSERT_EQ(id == kNone, line == 1 && tier < 2);
            ASSERT_NEAR(amount, id == kNone ? 0 : 3, id == kNone ? 0 : 1.001f);
            rolled.insert(id);
        }
    }
    // Each kind has turned up, and the one extra entry is kNone from the empty lines.
    EXPECT_EQ(rolled.size(), kRuneOptionKinds + 1);
    EXPECT_EQ(rune.connectedArrowDataIndex, 0);
    EXPECT_EQ(Data().currentHaveRuneCount, 1);
    // kTierCount is one past the last tier and must give 0.
    EXPECT_EQ(runes.ReturnRunestoneBasicDamageAmount(kTierCount), 0);
}

TEST_F(CollectionsTest, LoadedLevelsAreBroughtWithinTheTables)
{
    const int topLevel = arrows.arrowExpInfo[0].arrowMaxLevel;
    const int bookLevels = static_cast<int>(arrows.arrowPerkBookInfo[PerkType::Unique].needBookCount.size());
    Arrow(0).currentLevel = 500;
    Arrow(0).currentSuperLevel = 8;
    // Limits work both ways: at super level 8 the stored 0 comes back as 2, while 99 is cut to one
    // more than the number of book levels.
    Arrow(0).currentArrowPerk.perkLevel = {0, 99, 0};
    world->Quit();
    KillAndRestart();

    EXPECT_EQ(Arrow(0).currentLevel, topLevel);
    EXPECT_THAT(Arrow(0).currentArrowPerk.perkLevel, ElementsAre(2, 1 + bookLevels, 0));
}

} // namespace
} // namespace qw
