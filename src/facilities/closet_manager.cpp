/*
 * Turns the costumes a player wears and owns into one set of bonuses. Each costume's ability grows
 * in a straight line with its level, and the tables below choose which bonus it feeds. The sum is
 * kept in the CostumeBonuses base of the manager and is rebuilt from the player record at start
 * and whenever ApplyCostumeAbility is called, so a change of level, ownership or outfit counts
 * only after that call.
 */
#include "facilities/closet_manager.h"

#include "battle/game_manager.h"
#include "core/data_manager.h"
#include "lobby/main_manager.h"
#include "platform/content/describe.h"
#include "tables/validation.h"

namespace qw {

namespace {

using Bonus = float CostumeBonuses::*;

constexpr float kPercent = 0.01f;
// The tables hold pointers to members, so one expression, `sum.*table[index]`, can add to
// whichever bonus a costume raises.
constexpr Bonus kDamage = &CostumeBonuses::addDamage;
constexpr Bonus kAttackRate = &CostumeBonuses::addAttackRate;

/// What owning each hat raises. Wearing a hat always raises damage, and so does owning a bow.
constexpr std::array kOwnedHatBonus{
    kDamage,
    &CostumeBonuses::addCriticalDamage,
    kDamage,
    kAttackRate,
    kDamage,
    &CostumeBonuses::addCreatureDamage,
    kDamage,
    &CostumeBonuses::addMagicDamage,
    kDamage,
    &CostumeBonuses::addCastleHP,
    &CostumeBonuses::addMachineDamage,
    &CostumeBonuses::addArrowExp,
    &CostumeBonuses::addSkillCooltimeReduce,
    &CostumeBonuses::addSkillDamage,
    &CostumeBonuses::addCriticalRate,
};

/// What holding each bow raises.
constexpr std::array kWornBowBonus{kDamage, kAttackRate, kDamage, kAttackRate, kDamage,
                                   kDamage, kAttackRate, kDamage, kDamage};

} // namespace

QW_DESCRIBE(ClosetManager)
{
    QW_FIELDS(hatInfo, bowInfo);
    QW_STATE(addDamage, addAttackRate, addCriticalDamage, addCreatureDamage, addMagicDamage, addMachineDamage,
             addCastleHP, addArrowExp, addCriticalRate, addSkillDamage, addSkillCooltimeReduce);
    QW_OPERATIONS(CalculateClosetAbility, CalculateUpgradePrice, ApplyCostumeAbility);
    DescribePanel(type);
}

void ClosetManager::Validate() const
{
    const PlayerRecord& record = FindComponent<DataManager>();
    // Costumes and their records are matched by index alone. ApplyCostumeAbility relies on these
    // equal sizes when it indexes the record without a check.
    Expect(record.hatDataInfo.size() == hatInfo.size() && record.bowDataInfo.size() == bowInfo.size(),
           "an entry in the player record for each costume");
    for (const bool isHat : {true, false}) {
        Expect(Cards(isHat).size() == Catalogue(isHat).size(), "a card for each costume");
        ValidateRows(isHat ? "hatInfo" : "bowInfo", Catalogue(isHat), [isHat](const ClosetInfo& info, int) {
            Expect(info.mainSprite && (isHat || info.secondSprite), "a picture, and for a bow a second one");
            Expect(info.maxLevel > 0, "a maxLevel above 0");
            Expect(info.buyPrice >= 0 && info.upgradeInitPrice >= 0 && info.upgradeIncreasePrice >= 0,
                   "prices that are never negative");
        });
    }
}

void ClosetManager::OnCreate()
{
    gameManager = &FindComponent<GameManager>();
    mainManager = &FindComponent<MainManager>();
}

// Works on the record it is given and leaves the bonuses alone. Levels are only ever lowered: with
// a maxLevel of 10, level 12 becomes 10 and the result is true, while level 7 stays.
bool ClosetManager::ClampLevels(PlayerRecord& record) const
{
    bool changed = false;
    for (const bool isHat : {true, false}) {
        auto& wardrobe = isHat ? record.hatDataInfo : record.bowDataInfo;
        for (size_t i = 0; i < wardrobe.size(); ++i) {
            const int maxLevel = Catalogue(isHat).at(i).maxLevel;
            // Compare before clamping, since afterwards no level is beyond its maximum.
            changed |= wardrobe[i].level > maxLevel;
            wardrobe[i].level = std::min(wardrobe[i].level, maxLevel);
        }
    }
    return changed;
}

void ClosetManager::OnStart()
{
    ApplyHatImageToUnit();
    ApplyBowImageToUnit();
    ApplyCostumeAbility();
}

// At level 0 the ability is the initial value alone. With an initial 5 and an increase of 2, level
// 3 gives 5 + 2 * 3 = 11 for a text and 0.11 for the game.
float ClosetManager::CalculateClosetAbility(bool isHat, bool isEquip, int slotIndex, bool forText) const
{
    const ClosetInfo& info = Catalogue(isHat).at(slotIndex);
    const auto level = static_cast<float>(Wardrobe(isHat).at(slotIndex).level);
    const float ability = isEquip ? info.initEquipAbility + info.increaseEquipAbility * level
                                  : info.initCollectAbility + info.increaseCollectAbility * level;
    return (forText ? 1.0f : kPercent) * ability;
}

// The price of the step up from `level`: with 100 and 50, it is 100 at level 0 and 250 at level 3.
int ClosetManager::CalculateUpgradePrice(int initPrice, int increasePrice, int level)
{
    return initPrice + increasePrice * level;
}

void ClosetManager::ApplyCostumeAbility()
{
    const DataManager& data = DataManager::Instance();
    const auto worn = [this](bool isHat, int index) { return CalculateClosetAbility(isHat, true, index, false); };
    const auto owned = [this](bool isHat, int index) { return CalculateClosetAbility(isHat, false, index, false); };

    CostumeBonuses& sum = *this;
    // Assigning through the base reference clears the bonuses and nothing else of the manager.
    // Without it, each call would add to the last result.
    sum = {};
    sum.addDamage = worn(true, data.equippedHatIndex);
    // A bow index outside the table adds nothing, whereas the hat's index above has to be valid.
    if (IsIndex(data.equippedBowIndex, kWornBowBonus.size()))
        sum.*kWornBowBonus[data.equippedBowIndex] += worn(false, data.equippedBowIndex);

    // Stops at the shorter list, so a hat without an entry in kOwnedHatBonus gives no bonus for
    // being owned. A hat that is both worn and collected counts twice, once with each ability, and
    // shares add up: 0.1 and 0.05 make 0.15.
    for (int hat = 0; hat < std::min(std::ssize(hatInfo), std::ssize(kOwnedHatBonus)); ++hat)
        if (data.hatDataInfo[hat].collected)
            sum.*kOwnedHatBonus[hat] += owned(true, hat);
    for (int bow = 0; bow < std::ssize(bowInfo); ++bow)
        if (data.bowDataInfo[bow].collected)
            sum.addDamage += owned(false, bow);
}

// Hands out the live record, not a copy, so changes made through it are changes to the player's
// data.
std::vector<PlayerRecord::ClosetDataInfo>& ClosetManager::Wardrobe(bool isHat)
{
    DataManager& data = DataManager::Instance();
    return isHat ? data.hatDataInfo : data.bowDataInfo;
}

} // namespace qw
