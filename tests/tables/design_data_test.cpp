/*
 * Checks the game's design tables, both that bad data is refused and that the real data keeps its
 * promises. Broken values are written through ValueRef, by the path of a field, and Validate()
 * must then name the faulty place. Stage rows are parsed from their short text form without a
 * loaded world. The other tests walk the real tables for balance, for skills and perks that no
 * arrow uses, and for values that are kept in two places.
 */
#include "platform/content/type_info.h"
#include "tables/tables_test.h"
#include "tables/translation.h"
#include "tables/ui_reference.h"

#include <set>

namespace qw {
namespace {

using testing::HasSubstr, testing::ThrowsMessage;
using DesignDataTest = TablesTest;

TEST_F(DesignDataTest, BrokenTablesAreRefusedWithTheirRow)
{
    // Each value breaks one rule for its row. Arrow ids run tier by tier, 16 to a tier, so row 17
    // belongs to tier 1 and a basicTier of 0 is wrong there; row 32 is the first of tier 2, where
    // a unique perk is due.
    const struct {
        Component& holder;
        const char *field, *value, *complaint;
    } cases[] = {
        {arrows, "arrowInfo.17.basicTier", "0", "arrowInfo[17]"},
        {arrows, "arrowInfo.3.skillID", "16", "the id of a skill"},
        {arrows, "arrowInfo.32.arrowPerk.perkID", "0 -1 -1", "a unique one from tier 2"},
        {arrows, "arrowInfo.0.superPerk.perkID", "0 0 -1", "three super perks"},
        {arrows, "arrowInfo.0.title", "no_such_text", "no_such_text"},
        {arrows, "skillInfo.1.basicAbilityAmount", "0", "skillInfo[1]"},
        {arrows, "skillInfo.12.percentage", "false", "skillInfo[12]"},
        {arrows, "arrowExpInfo.2.basicArrowNeedExp", "0", "arrowExpInfo[2]"},
        {arrows, "arrowEvolutionInfo.0.needArrowAmount", "7", "one to six arrows"},
        {arrows, "arrowPerkBookInfo.1.needGoldAmount", "10", "arrowPerkBookInfo[1]"},
        {arrows, "arrowSuperLevelUpgradeInfo.9.needArrowTier", "6", "arrowSuperLevelUpgradeInfo[9]"},
        {perks, "perkInfoSet.2.perkInfo.5.perkID", "6", "perkInfoSet[2]: perkInfo[5]"},
        {runes, "optionValue.4.max", "0", "optionValue[4]"},
        {runes, "runeTransformPriceInfo.0.undoRubyPrice.3", "0", "prices above 0"},
        {stages, "getNewArcherStageLevel", "5 20 20 70", "rising"},
        {stages, "initWavePower", "300", "wave power"},
        {*Translation::instance, "general.8.key", "general_defeat", "position 8"},
    };
    for (const auto& broken : cases) {
        const ValueRef field = ValueRef::Of(broken.holder).At(broken.field);
        const std::string sound = field.Format();
        // Parsing is inside the lambda too, so a value may be refused either on being read or by
        // Validate().
        const auto load = [&] {
            field.Parse(broken.value);
            broken.holder.Validate();
        };
        EXPECT_THAT(load, ThrowsMessage<ContentError>(HasSubstr(broken.complaint))) << broken.field;
        // Puts the good value back, or the next case would meet this fault as well.
        field.Parse(sound);
    }

    // A rule over a whole tier: with each arrow of tier 3 made Magic, none is left for Void. This
    // comes last because nothing restores it.
    for (int line = 0; line < kArrowLineCount; ++line)
        arrows.arrowInfo[3 * kArrowLineCount + line].arrowElementalAttribute = ElementalAttribute::Magic;
    EXPECT_THAT([&] { arrows.Validate(); }, ThrowsMessage<ContentError>(HasSubstr("Void arrow in tier 3")));
}

// Throws ContentError if the text cannot be read or if the finished row breaks a rule.
StageSpawnInfo StageOf(std::string_view enemies, std::string_view rewards)
{
    StageSpawnInfo stage;
    const ValueRef row{&StageSpawnInfo::StaticType(), &stage};
    row.At("enemySpawnInfo").Parse(enemies);
    row.At("rewardInfo").Parse(rewards);
    stage.Validate();
    return stage;
}

TEST(StageRowTest, EnemiesAndRewardsHaveABriefForm)
{
    using testing::_, testing::ElementsAre, testing::FieldsAre;
    // An enemy without a number counts once. A rune's numbers are stored in the reverse of their
    // written order, so 2 5 1 becomes 1, 5, 2.
    const StageSpawnInfo stage = StageOf("turnip 5, boar", "RuneCrate2 10, Arrow 17, Rune 2 5 1");
    EXPECT_THAT(stage.enemySpawnInfo, ElementsAre(FieldsAre("turnip", 5), FieldsAre("boar", 1)));
    EXPECT_THAT(stage.rewardInfo, ElementsAre(FieldsAre(StageRewardType::Item, 51, 10, kNone, _),
                                              FieldsAre(StageRewardType::Arrow, kNone, 0, 17, _),
                                              FieldsAre(StageRewardType::Rune, kNone, 0, kNone, FieldsAre(1, 5, 2))));

    for (const char* enemies : {"", "turnip 0", "turnip boar"})
        EXPECT_THROW(StageOf(enemies, ""), ContentError) << enemies;
    // Unlike an enemy, an item needs its amount written out. Arrow ids end at 95, and a rune takes
    // three numbers, the first below 3.
    for (const char* rewards : {"Rubies 1", "Ruby 0", "Ruby", "Arrow 96", "Rune 3 0 0", "Rune 0 0"})
        EXPECT_THROW(StageOf("turnip", rewards), ContentError) << rewards;
}

TEST_F(DesignDataTest, EvolvingNeverWeakensAnArrow)
{
    // Adding kArrowLineCount gives the same line one tier up: arrow 5 evolves into arrow 21. The
    // new arrow at level 0 must beat the old one at its top level in each of the three stats. The
    // last tier has nothing to evolve into, so the loop stops before it.
    for (int id = 0; id + kArrowLineCount < kArrowKindCount; ++id) {
        const int top = arrows.arrowExpInfo[id / kArrowLineCount].arrowMaxLevel;
        for (const auto stat : {&ArrowInfoManager::ReturnArrowAttackDamage, &ArrowInfoManager::ReturnArrowAttackRate,
                                &ArrowInfoManager::ReturnArrowCriticalRate})
            EXPECT_GT((arrows.*stat)(id + kArrowLineCount, 0), (arrows.*stat)(id, top)) << id;
    }
}

TEST_F(DesignDataTest, EverySkillAndPerkIsOnSomeArrow)
{
    std::set<int> skills;
    // Pairs, because perk ids start again in each type: id 3 of one type is not id 3 of another.
    std::set<std::pair<int, int>> used;
    for (const ArrowInfo& arrow : arrows.arrowInfo) {
        skills.insert(arrow.skillID);
        for (int type = 0; type < kPerkTypeCount; ++type)
            for (const int id : {arrow.arrowPerk.perkID[type], arrow.superPerk.perkID[type]})
                if (id != kNone)
                    used.emplace(type, id);
    }
    // Comparing sizes is enough as long as ids stay in range, which Validate() sees to: the cases
    // above have it refuse skill 16.
    EXPECT_EQ(skills.size(), SkillId::Count);
    EXPECT_EQ(used.size(), kPerkTypeCount * kPerksPerType);
}

TEST_F(DesignDataTest, TheFirstArrowIsWhatAGrantWouldGive)
{
    // A copy of a newly granted arrow with the same id. The first arrow differs from it by design
    // in being equipped and locked, so those two fields are set before comparing; a difference in
    // any other compared field fails.
    CurrentArrowInfo granted = Arrow(AddArrow(Arrow(0).currentArrowID));
    granted.currentEquippedPositionIndex = kMainArcher;
    granted.locked = true;
    EXPECT_EQ(Arrow(0), granted);
}

TEST_F(DesignDataTest, ColouredTierNamesUseTheTiersColours)
{
    for (int tier = 0; tier < kTierCount; ++tier) {
        // Keeps seven characters, enough for a # and six hex digits, so that an alpha part does
        // not get into the tag.
        const std::string colour = TextForm<Color>::Format(UIReference::instance->tierColor[tier]).substr(0, 7);
        EXPECT_EQ(Tr(ColorTierText(tier)), "<color=" + colour + ">" + Tr(TierText(tier)) + "</color>");
    }
}

} // namespace
} // namespace qw
