/*
 * Describes the records behind a stage's row to the content system and checks that a stage can be
 * played. Enemies and rewards also get a brief text form, read by the parsers at the top. Those
 * parsers only turn words into names and numbers; whether a weight, id or amount is in range is
 * left to `StageSpawnInfo::Validate`, which goes through both lists.
 */
#include "tables/stage_spawn_info.h"

#include "platform/base/strings.h"
#include "platform/content/describe.h"
#include "tables/item_info.h"
#include "tables/validation.h"

namespace qw {
namespace {

// "turnip 5", or "turnip" for a weight of 1.
EnemySpawnInfo ParseEnemy(std::string_view text)
{
    const auto words = Split(text);
    Expect(words.size() == 1 || words.size() == 2, "an enemy's name and weight, such as \"turnip 5\"");
    return {std::string(words[0]), words.size() == 2 ? TextForm<float>::Parse(words[1]) : 1.0f};
}

StageRewardInfo ParseReward(std::string_view text)
{
    const auto words = Split(text);
    const auto number = [&](size_t word) { return TextForm<int>::Parse(words[word]); };
    // The text gives type, perk and tier, but designated initialisers must follow the order in
    // which `Rune` declares its members. "Rune 1 4 2" is type 1, perk 4, tier 2.
    if (words.size() == 4 && words[0] == "Rune")
        return {.rewardType = StageRewardType::Rune,
                .rune = {.runeTier = number(3), .runePerkID = number(2), .runeType = number(1)}};
    // A "Rune" with a number too few, such as "Rune 1 4", stops here. With two words, "Arrow 7" is
    // the arrow with id 7, and any other first word has to be one of `Item::kNames`.
    Expect(words.size() == 2, "\"ITEM AMOUNT\", \"Arrow ID\" or \"Rune TYPE PERK TIER\"");
    if (words[0] == "Arrow")
        return {.rewardType = StageRewardType::Arrow, .rewardArrowID = number(1)};
    return {.rewardItemID = detail::ParseEnum(Item::kNames, words[0]),
            .rewardItemAmount = TextForm<float>::Parse(words[1])};
}

// Lets a list of the record be written as one attribute, with commas between its entries.
template <auto parse>
void AllowBriefForm(TypeInfo& type)
{
    type.hasBlanks = true;
    // The cast trusts that `value` points to what `parse` returns, so a description must name the
    // parser of its own record. Another record's parser would compile and write the wrong type
    // into it.
    type.parse = [](void* value, std::string_view text) { *static_cast<decltype(parse(text))*>(value) = parse(text); };
}

// Tests just the fields that belong to the reward's type; the others may hold anything.
void ValidateReward(const StageRewardInfo& reward, int)
{
    const Rune& rune = reward.rune;
    switch (reward.rewardType) {
    case StageRewardType::Item:
        return Expect(IsIndex(reward.rewardItemID, Item::Count) && reward.rewardItemAmount > 0,
                      "an item and an amount above 0");
    case StageRewardType::Arrow: return Expect(IsIndex(reward.rewardArrowID, kArrowKindCount), "the id of an arrow");
    case StageRewardType::Rune:
        return Expect(IsIndex(rune.runeType, kPerkTypeCount) && IsIndex(rune.runePerkID, kPerksPerType) &&
                          IsIndex(rune.runeTier, kTierCount),
                      "a runestone's type, perk and tier");
    }
}

} // namespace

QW_DESCRIBE_RECORD(EnemySpawnInfo)
{
    QW_FIELDS(enemyName, enemySpawnProbability);
    AllowBriefForm<ParseEnemy>(type);
}

QW_DESCRIBE_RECORD(StageRewardInfo)
{
    QW_FIELDS(rewardType, rewardItemID, rewardItemAmount, rewardArrowID, rune);
    AllowBriefForm<ParseReward>(type);
}

QW_DESCRIBE_RECORD(StageSpawnInfo)
{
    QW_FIELDS(desc, backgroundTheme, enemySpawnInfo, spawnBoss, bossName, enteranceFeeType, needFeeCount, rewardInfo);
}

QW_DESCRIBE_RECORD(EnemyInfo)
{
    QW_FIELDS(enemyID, enemyName, basicDamage, basicAttackSpeed, basicMoveSpeed, basicHP, basicArmor, basicAttackRange);
}

void StageSpawnInfo::Validate() const
{
    // The spawner picks from this list until the wave's budget is spent.
    Expect(!enemySpawnInfo.empty(), "at least one enemy");
    ValidateRows("enemySpawnInfo", enemySpawnInfo, [](const EnemySpawnInfo& enemy, int) {
        Expect(!enemy.enemyName.empty() && enemy.enemySpawnProbability > 0, "a name and a weight above 0");
    });
    // This works one way only: a name without `spawnBoss` passes.
    Expect(!spawnBoss || !bossName.empty(), "the boss's name");
    Expect(needFeeCount >= 0, "a fee that is not negative");
    ValidateRows("rewardInfo", rewardInfo, ValidateReward);
}

} // namespace qw
