/*
 * Turns what the player's record says about archers and equipped arrows into the figures a battle
 * uses. One path unlocks archers by stage and shows them with their arrows' sprites. The other,
 * SetPlayerArrowInfo, fills one PlayerArrowInfo for each position: base figures from
 * ArrowInfoManager first, then runestones and damage bonuses, then perks. The order matters,
 * because the runestone step changes the base figures in place.
 */
#include "battle/game_manager.h"
#include "core/data_manager.h"
#include "facilities/closet_manager.h"
#include "platform/animation/animator.h"
#include "platform/content/describe.h"
#include "platform/render/sprite_renderer.h"
#include "tables/arrow_info_manager.h"
#include "tables/perk_info_manager.h"
#include "tables/stage_info_manager.h"

namespace qw {
namespace {

/// The support archers join from the middle of the wall outwards.
constexpr std::array kUnlockOrder{1, 3, 0, 4};

/// All that an arrow's runestones add up to.
struct RuneSums : RuneBonuses {
    // SetRuneOptionToArrow works these five into the archer's own figures, whereas the inherited
    // ones are copied to the archer as they are.
    float plusDamage = 0;
    float damageMultiplier = 0;
    float attackRate = 0;
    float criticalRate = 0;
    float criticalDamage = 0;
};

/// What each `RuneOption` adds to.
constexpr std::array<float RuneSums::*, kRuneOptionKinds> kRuneOptionTargets{
    &RuneSums::plusDamage,
    &RuneSums::damageMultiplier,
    &RuneSums::attackRate,
    &RuneSums::criticalRate,
    &RuneSums::criticalDamage,
    &RuneSums::creatureAddDamage,
    &RuneSums::machineAddDamage,
    &RuneSums::magicAddDamage,
    &RuneSums::summonAddDamage,
    &RuneSums::summonAddHP,
    &RuneSums::castleAddHP,
    &RuneSums::castleAddHPPercent,
    &RuneSums::stimpackGainAmountBonus,
    &RuneSums::stimpackAttackRateBonus,
    &RuneSums::arrowExpBonusAmount,
    &RuneSums::skillAddDamage,
    &RuneSums::skillDecreaseCooltimeRatio,
};

RuneSums SumRunes(const CurrentArrowInfo& arrow)
{
    RuneSums sums;
    for (const int runeIndex : arrow.currentEquippedRuneIndexFromDataManager) {
        // A negative index is an empty socket.
        if (runeIndex < 0)
            continue;
        const CurrentRuneInfo& rune = DataManager::Instance().currentRuneInfo[runeIndex];
        sums.plusDamage += rune.basicDamage;
        // The option's number picks the field through the table, so the table must keep the order
        // of RuneOption. Two lines of option 2 with 0.1 each raise attackRate by 0.2. Numbers
        // outside the table are skipped, which also keeps the lookup within bounds.
        for (int line = 0; line < kRuneOptionLines; ++line)
            if (const int option = rune.statOptionID[line]; option >= 0 && option < kRuneOptionKinds)
                sums.*kRuneOptionTargets[option] += rune.statOptionAmount[line];
    }
    return sums;
}

/// A runestone that repeats a perk raises it, by one level at least, instead of acting beside it.
void MergeRunePerk(Perk& into, Perk& runePerk, int type)
{
    if (into.perkID[type] < 0 || into.perkID[type] != runePerk.perkID[type])
        return;
    // Levels count from 0, so even a level 0 runestone perk adds one: an arrow's level 2 and a
    // runestone's 0 make 3. No upper limit is applied here.
    into.perkLevel[type] += runePerk.perkLevel[type] + 1;
    // Emptied so that the perk does not act a second time on its own, and cannot be merged again
    // into the super perk.
    runePerk.perkID[type] = kNone;
    runePerk.perkLevel[type] = 0;
}

} // namespace

QW_DESCRIBE_RECORD(PlayerArrowInfo)
{
    QW_FIELDS(shootPos, unitObject, holdHand, holdHandAnimator, shootHandAnimator, hatSprite, bowSprite, arrowSprite,
              stimpack, stimpackGuage, stimpackGuageForward);
    QW_STATE(dataIndex, equipped, arrowName, attackDamage, attackRate, criticalRate, criticalDamage, arrowPerk,
             superPerk, runePerk, finalStimpackAttackRate, finalStimpackDurationTime, shootArrowCount,
             perkAccumulateAddDamageWhenKillEnemy, currentStimpackAmount, currentStimpackAttackRate);
    QW_STATE(creatureAddDamage, machineAddDamage, magicAddDamage, summonAddDamage, summonAddHP, castleAddHP,
             castleAddHPPercent, stimpackGainAmountBonus, stimpackAttackRateBonus, arrowExpBonusAmount, skillAddDamage,
             skillDecreaseCooltimeRatio);
}

void GameManager::GetNewArcher()
{
    DataManager& data = DataManager::Instance();
    // The stage is counted from 0 and the table from 1: an entry of 10 unlocks its archer at
    // currentStage 9. Flags are only ever set, so going back to an earlier stage locks nobody out
    // again. Position 2 is not in the order and is never unlocked here.
    for (size_t i = 0; i < kUnlockOrder.size(); ++i)
        if (data.currentStage + 1 >= StageInfoManager::instance->getNewArcherStageLevel[i])
            data.archerActivated[kUnlockOrder[i]] = true;
}

void GameManager::SetArcherActivation()
{
    for (int i = 0; i < kArcherCount; ++i)
        Archers[i]->SetActive(DataManager::Instance().archerActivated[i]);
    ResetArcherArrowSprite();
}

void GameManager::GetArcherCheck()
{
    // Unlocking comes first, so that a new archer appears in this same call.
    GetNewArcher();
    SetArcherActivation();
}

void GameManager::ResetArcherArrowSprite()
{
    for (int i = 0; i < kArcherCount; ++i) {
        const int dataIndex = DataManager::Instance().currentArrowEquippedPosition[i];
        // An empty position gets an empty sprite, or the arrow last held there would stay visible.
        playerArrowInfo[i].arrowSprite->sprite =
            dataIndex >= 0 ? ArrowInfoManager::instance->InfoOfOwned(dataIndex).sprite : Sprite{};
    }
}

void GameManager::SetPlayerArrowInfo()
{
    DataManager& data = DataManager::Instance();
    const ArrowInfoManager& arrows = *ArrowInfoManager::instance;
    for (int i = 0; i < kArcherCount; ++i) {
        PlayerArrowInfo& archer = playerArrowInfo[i];
        const int dataIndex = data.currentArrowEquippedPosition[i];
        archer.equipped = dataIndex >= 0;
        archer.dataIndex = archer.equipped ? dataIndex : kNone;
        archer.shootArrowCount = 0;
        archer.perkAccumulateAddDamageWhenKillEnemy = 0;
        archer.currentStimpackAmount = 0;
        archer.currentStimpackAttackRate = 0;
        // Without an arrow the remaining figures keep their earlier values, so check `equipped`
        // before reading them.
        if (!archer.equipped)
            continue;

        // Points into the player's record instead of copying, so it is valid only while that
        // list's elements stay where they are.
        archer.currentEquippedArrowInfo = &data.currentArrowInfo[dataIndex];
        archer.arrowName = std::to_string(archer.currentEquippedArrowInfo->currentArrowID);
        archer.attackRate = arrows.ReturnArrowFinalAttackRate(dataIndex);
        archer.criticalRate = arrows.ReturnArrowFinalCriticalRate(dataIndex);
        archer.criticalDamage = arrows.ReturnArrowFinalCriticalDamage(dataIndex);
        // Needs the rates set just above, which it multiplies and adds to in place. Calling it
        // again without resetting them would count the runestones twice.
        SetRuneOptionToArrow(i, dataIndex);
        SetPerkToArrow(i, dataIndex);
        ResetStimpackGuage(i);
    }
}

void GameManager::SetRuneOptionToArrow(int positionIndex, int dataIndex)
{
    PlayerArrowInfo& archer = playerArrowInfo[positionIndex];
    const RuneSums runes = SumRunes(DataManager::Instance().currentArrowInfo[dataIndex]);
    // The cast assigns the RuneBonuses part alone and leaves out the five sums that are applied
    // below.
    static_cast<RuneBonuses&>(archer) = runes;

    const float towerBonus =
        positionIndex == kMainArcher ? tower_mainArcherDamageBonus : tower_supportArcherDamageBonus;
    const float arrowDamage =
        ArrowInfoManager::instance->ReturnArrowFinalAttackDamage(dataIndex, runes.plusDamage, runes.damageMultiplier);
    // The bonuses multiply each other instead of adding up. An arrow damage of 100 with 0.2 for
    // the position, 0.1 for every archer, no special bonus and 0.5 from the closet gives 100 * 1.2
    // * 1.1 * 1.5 = 198.
    archer.attackDamage = (1 + towerBonus) * arrowDamage * (1 + tower_everyArcherDamageBonus) *
                          (1 + special_everyArcherDamageBonus) * (1 + closetManager->addDamage);
    archer.attackRate *= 1 + runes.attackRate;
    // The critical rate is added to, while its neighbours are scaled: 0.05 turns a rate of 0.1
    // into 0.15, but an attack rate bonus of 0.25 turns 2 into 2.5.
    archer.criticalRate += runes.criticalRate;
    archer.criticalDamage *= 1 + runes.criticalDamage;
}

void GameManager::SetPerkToArrow(int positionIndex, int dataIndex)
{
    PlayerArrowInfo& archer = playerArrowInfo[positionIndex];
    const CurrentArrowInfo& arrow = DataManager::Instance().currentArrowInfo[dataIndex];
    archer.arrowPerk = arrow.currentArrowPerk;
    // Starts empty, so a super perk that the record holds but has not unlocked has no effect in
    // battle.
    archer.superPerk = Perk::None();
    archer.runePerk = PerkInfoManager::ReturnMergedRunePerkInfo(dataIndex);
    for (int type = 0; type < kPerkTypeCount; ++type) {
        if (arrow.unlockedSuperPerk[type]) {
            archer.superPerk.perkID[type] = arrow.currentSuperPerk.perkID[type];
            archer.superPerk.perkLevel[type] = arrow.currentSuperPerk.perkLevel[type];
        }
        // The ordinary perk has first claim on the runestone's, and the super perk is compared
        // with whatever is left. A runestone perk that matches neither stays in runePerk and acts
        // by itself.
        MergeRunePerk(archer.arrowPerk, archer.runePerk, type);
        MergeRunePerk(archer.superPerk, archer.runePerk, type);
    }
}

} // namespace qw
