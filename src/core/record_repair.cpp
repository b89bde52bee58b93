/*
 * Makes a loaded record fit to be used as array indexes, in two passes. ClampValues brings the
 * values into their ranges, and what it changes decides whether the record counts as damaged.
 * RebuildCollections then packs the slots and works out counts and links again, relying on the
 * ranges set before it. Links flow from the arrows: their sockets and positions are the source,
 * while the runestones' back links and the position table are derived. IsSound runs the same
 * repair on a copy and compares.
 */
#include "core/record_repair.h"

#include "core/save_layout.h"
#include "core/time_manager.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace qw {
namespace {

/// A count-down in whole seconds may come to rest just below zero.
constexpr float kLowestCountDown = -1;

void Clamp(int& value, int lowest, int highest)
{
    value = std::clamp(value, lowest, highest);
}
void ClampStep(int& value)
{
    Clamp(value, 0, kHighestStep);
}

void ZeroUnlessAtLeast(float& value, float lowest)
{
    // Not-a-number is never less than the limit, so the finite test is what catches it. Infinity
    // becomes 0 here too, unlike in ClampAmount.
    if (!std::isfinite(value) || value < lowest)
        value = 0;
}

// The sweep in ClampAmounts also visits flags, and a bool cannot bind to int& or float&, so it
// would not compile without this overload.
void ClampAmount(bool&) {}
void ClampAmount(int& value)
{
    Clamp(value, 0, kHighestCount);
}
void ClampAmount(float& value)
{
    // An infinite amount is beyond the top as much as a huge one is; only not-a-number says nothing.
    if (std::isnan(value) || value < 0)
        value = 0;
    value = std::min(value, kHighestAmount);
}

// A bad index becomes kNone and not the nearest valid one, which would name some other thing. With
// a count of 5, index 4 stays, while 5 and -3 both become -1.
void NoneUnlessBelow(int& index, int count)
{
    if (index < 0 || index >= count)
        index = kNone;
}

void ClampAmounts(PlayerRecord& record)
{
    // The few values that may be negative are kept out of the sweep.
    const auto positions = record.currentArrowEquippedPosition;
    const int difficulty = record.difficultyLevel;
    const float goldRewardTime = record.goldRewardTime;
    const float cloudLoadDelayTime = record.cloudLoadDelayTime;
    const float archerPackTime = record.dailyArcherPackPurchasedInitTime;
    const float rubyPackTime = record.dailyRubyPackPurchasedInitTime;

    ForEachScalar(record, [](std::string_view, auto& value) { ClampAmount(value); });
    ForEachArray(record, [](std::string_view, auto& array) {
        for (auto& value : array)
            ClampAmount(value);
    });

    // The sweep has turned each kNone in here into 0. Left so, an unused position would make a
    // healthy record look damaged.
    record.currentArrowEquippedPosition = positions;
    record.difficultyLevel = difficulty;
    // The assignment yields the field itself, so the loaded value is put back and checked in one
    // step: -0.4 survives, -3 becomes 0.
    ZeroUnlessAtLeast(record.goldRewardTime = goldRewardTime, kLowestCountDown);
    ZeroUnlessAtLeast(record.cloudLoadDelayTime = cloudLoadDelayTime, kLowestCountDown);
    // A purchase from before the play clock last started over.
    ZeroUnlessAtLeast(record.dailyArcherPackPurchasedInitTime = archerPackTime, -TimeManager::kClockWrap);
    ZeroUnlessAtLeast(record.dailyRubyPackPurchasedInitTime = rubyPackTime, -TimeManager::kClockWrap);
}

void ClampPerks(Perk& perk)
{
    for (int& id : perk.perkID)
        NoneUnlessBelow(id, kPerksPerType);
    std::ranges::for_each(perk.perkLevel, ClampStep);
}

// Handles one slot by itself. The sockets of an occupied slot are left as loaded, because they can
// only be judged against the runestones, in LinkRunesToSockets.
void ClampArrow(CurrentArrowInfo& arrow)
{
    if (!arrow.haveArrow) {
        arrow = {};
        return;
    }
    Clamp(arrow.currentArrowID, 0, kArrowKindCount - 1);
    arrow.currentTier = arrow.currentArrowID / kArrowLineCount;
    NoneUnlessBelow(arrow.currentEquippedPositionIndex, kArcherCount);
    ClampPerks(arrow.currentArrowPerk);
    ClampPerks(arrow.currentSuperPerk);
    ClampStep(arrow.currentLevel);
    ClampAmount(arrow.currentExp);
    Clamp(arrow.currentSkillLevel, 0, kMaxSkillLevel);
    Clamp(arrow.currentSuperLevel, 0, kMaxSuperLevel);
}

void ClampRune(CurrentRuneInfo& rune)
{
    if (!rune.haveRune) {
        rune = {};
        return;
    }
    // The type subscripts the perk arrays below, so it is brought into range before that.
    Clamp(rune.currentRuneType, 0, kPerkTypeCount - 1);
    Clamp(rune.currentTier, 0, kTierCount - 1);
    const int type = rune.currentRuneType;
    const Perk loaded = std::exchange(rune.currentPerk, Perk::None());
    // Only the slot of the runestone's own type is carried over. Its id is clamped and not
    // emptied, so an occupied runestone ends up with a perk: a loaded -1 becomes 0.
    rune.currentPerk.perkID[type] = std::clamp(loaded.perkID[type], 0, kPerksPerType - 1);
    rune.currentPerk.perkLevel[type] = std::clamp(loaded.perkLevel[type], 0, kHighestStep);
    ClampAmount(rune.basicDamage);
    for (int line = 0; line < kRuneOptionLines; ++line) {
        NoneUnlessBelow(rune.statOptionID[line], kRuneOptionKinds);
        ClampAmount(rune.statOptionAmount[line]);
    }
}

// An index outside the list falls back to the costume of the first run, itself held within the
// list. Needs at least one costume, as the bounds 0 and size - 1 would cross on an empty list.
void ClampCostumes(std::vector<PlayerRecord::ClosetDataInfo>& costumes, int& worn, int firstWorn)
{
    for (auto& costume : costumes)
        ClampStep(costume.level);
    if (worn < 0 || worn >= std::ssize(costumes))
        worn = std::clamp<int>(firstWorn, 0, std::ssize(costumes) - 1);
}

void ClampCapacity(int& capacity, size_t slots)
{
    // A limit that makes no sense opens all the slots: with 200 of them, both 0 and 250 become
    // 200. The comparison is done by cmp_greater because the two types differ in sign.
    if (capacity <= 0 || std::cmp_greater(capacity, slots))
        capacity = static_cast<int>(slots);
}

void ClampValues(PlayerRecord& record, const PlayerRecord& firstRun)
{
    // Costumes come before the sweep of ClampAmounts, which would turn a worn index of -1 into 0
    // and so hide it from the fallback to the first run.
    ClampCostumes(record.hatDataInfo, record.equippedHatIndex, firstRun.equippedHatIndex);
    ClampCostumes(record.bowDataInfo, record.equippedBowIndex, firstRun.equippedBowIndex);
    ClampAmounts(record);
    ClampStep(record.currentStage);
    ClampStep(record.endlessCurrentStage);
    std::ranges::for_each(record.worldColonyLevel, ClampStep);
    std::ranges::for_each(record.hellTowerColonyLevel, ClampStep);
    for (auto& category : record.labUpgradeDataInfo)
        std::ranges::for_each(category.level, ClampStep);
    std::ranges::for_each(record.currentArrowInfo, ClampArrow);
    std::ranges::for_each(record.currentRuneInfo, ClampRune);
    ClampCapacity(record.maxHaveArrowCount, record.currentArrowInfo.size());
    ClampCapacity(record.maxHaveRuneCount, record.currentRuneInfo.size());
    record.archerActivated[kMainArcher] = true;
}

/// Moves the occupied slots to the front, in their order, and returns their number.
template <class Slot>
int Pack(std::vector<Slot>& slots, bool Slot::*occupied)
{
    // The returned range covers the empty slots, so its start is also the end of the occupied
    // ones.
    return static_cast<int>(std::ranges::stable_partition(slots, occupied).begin() - slots.begin());
}

/// Points each runestone at the first arrow whose socket rightly names it.
void LinkRunesToSockets(PlayerRecord& record)
{
    for (CurrentRuneInfo& rune : record.currentRuneInfo)
        rune.connectedArrowDataIndex = kNone;
    // Needs the arrows packed and counted, but the runestones still in their loaded order, since
    // that is what the sockets index.
    for (int arrow = 0; arrow < record.currentHaveArrowCount; ++arrow) {
        for (int type = 0; type < kPerkTypeCount; ++type) {
            const int socket = record.currentArrowInfo[arrow].currentEquippedRuneIndexFromDataManager[type];
            if (socket < 0 || socket >= std::ssize(record.currentRuneInfo))
                continue;
            CurrentRuneInfo& rune = record.currentRuneInfo[socket];
            // An empty runestone slot has the type kNone and so matches no socket. If two arrows
            // name one runestone, the lower index keeps it.
            if (rune.currentRuneType == type && rune.connectedArrowDataIndex == kNone)
                rune.connectedArrowDataIndex = arrow;
        }
    }
}

// Writes the runestones' new indexes back into the arrows. If arrow 0 held the runestone of slot 2
// and packing moved it to slot 1, its socket now reads 1. Sockets that no runestone confirms stay
// empty.
void LinkSocketsToRunes(PlayerRecord& record)
{
    for (CurrentArrowInfo& arrow : record.currentArrowInfo)
        arrow.currentEquippedRuneIndexFromDataManager.fill(kNone);
    for (int index = 0; index < record.currentHaveRuneCount; ++index) {
        const CurrentRuneInfo& rune = record.currentRuneInfo[index];
        if (const int arrow = rune.connectedArrowDataIndex; arrow != kNone)
            record.currentArrowInfo[arrow].currentEquippedRuneIndexFromDataManager[rune.currentRuneType] = index;
    }
}

/// With no arrow on the main archer's position, a spare one goes there, or failing that a support archer's.
void ArmMainArcher(std::span<CurrentArrowInfo> arrows)
{
    constexpr auto position = &CurrentArrowInfo::currentEquippedPositionIndex;
    if (arrows.empty() || std::ranges::count(arrows, kMainArcher, position) > 0)
        return;
    const auto spare = std::ranges::find(arrows, kNone, position);
    // Without a spare, the first arrow leaves its support position, which LinkPositions then
    // records as empty unless another arrow claims it.
    CurrentArrowInfo& arrow = spare != arrows.end() ? *spare : arrows.front();
    arrow.currentEquippedPositionIndex = kMainArcher;
    // Locked so that the blacksmith does not take the main archer's arrow as material.
    arrow.locked = true;
}

/// Of several arrows that claim one position, the last keeps it.
void LinkPositions(PlayerRecord& record)
{
    record.currentArrowEquippedPosition.fill(kNone);
    // Walking from the back lets the last claimant win: if arrows 0 and 3 both claim position 2,
    // arrow 3 gets it and arrow 0 becomes a spare.
    for (int index = record.currentHaveArrowCount - 1; index >= 0; --index) {
        int& position = record.currentArrowInfo[index].currentEquippedPositionIndex;
        if (position != kNone && record.currentArrowEquippedPosition[position] == kNone)
            record.currentArrowEquippedPosition[position] = index;
        else
            position = kNone;
    }
}

void RebuildCollections(PlayerRecord& record, const CurrentArrowInfo& startingArrow)
{
    // Guarantees at least one arrow for the steps below, provided that the starting slot itself
    // holds one.
    if (std::ranges::none_of(record.currentArrowInfo, &CurrentArrowInfo::haveArrow))
        record.currentArrowInfo.front() = startingArrow;

    // Each side holds the links while the other one moves.
    record.currentHaveArrowCount = Pack(record.currentArrowInfo, &CurrentArrowInfo::haveArrow);
    LinkRunesToSockets(record);
    record.currentHaveRuneCount = Pack(record.currentRuneInfo, &CurrentRuneInfo::haveRune);
    LinkSocketsToRunes(record);

    ArmMainArcher(std::span(record.currentArrowInfo).first(record.currentHaveArrowCount));
    LinkPositions(record);
    // A player who owns more than the limit allows keeps everything, and the limit rises to match.
    record.maxHaveArrowCount = std::max(record.maxHaveArrowCount, record.currentHaveArrowCount);
    record.maxHaveRuneCount = std::max(record.maxHaveRuneCount, record.currentHaveRuneCount);
}

} // namespace

bool RepairRecord(PlayerRecord& record, const PlayerRecord& firstRun)
{
    // A newer version may have more slots in its lab, which is no damage.
    for (int category = 0; category < LabCategory::Count; ++category)
        record.labUpgradeDataInfo[category].level.resize(firstRun.labUpgradeDataInfo[category].level.size());

    // Taken after the resize and compared before the rebuild, so neither a change in lab size nor
    // moved slots and links count as damage.
    const PlayerRecord loaded = record;
    ClampValues(record, firstRun);
    const bool damaged = record != loaded;
    RebuildCollections(record, firstRun.currentArrowInfo.front());
    return damaged;
}

bool IsSound(const PlayerRecord& record)
{
    PlayerRecord repaired = record;
    // The record serves as its own first run, so its lab lengths stay as they are.
    RepairRecord(repaired, record);
    // The count needs its own test: with no arrows, the repair would copy the record's own empty
    // first slot as the starting arrow and find nothing to change.
    return record.currentHaveArrowCount > 0 && repaired == record;
}

} // namespace qw
