/*
 * Keeps the daily, weekly and monthly quest lists: draws their rows, works out which rewards can
 * be claimed and hands them out. ListOf ties a period's rewards and rows to its flags and counters
 * in the player record, and the other methods work through that view, so what they write lands in
 * the record. Claiming marks the quest, grants its items, restarts a finished weekly or monthly
 * list and redraws. The first counter of each list is derived from the claimed flags, so it is
 * only as fresh as the last CalculateQuestCondition.
 */
#include "core/data_manager.h"
#include "facilities/throne_manager.h"
#include "lobby/main_manager.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/translation.h"
#include "tables/ui_reference.h"
#include "tables/validation.h"

#include <fmt/format.h>

namespace qw {

namespace {

/// The first quest of every list is to claim the others.
constexpr int kCompletionQuest = 0;
constexpr Color kReachedColor{0, 1, 0, 1};
constexpr Color kUnfinishedColor{1, 0, 0, 1};

} // namespace

QW_DESCRIBE_RECORD(ThroneManager::QuestRewardInfo)
{
    QW_FIELDS(desc, titleID, itemIndex, itemAmount, needCondition);
}

QW_DESCRIBE_RECORD(ThroneManager::QuestSlotRef)
{
    QW_FIELDS(questSlotGB, checkboxImage, titleText, progressText, rewardItemGridlayout, getButton, getButtonImage,
              getButtonText);
}

void ThroneManager::DescribeQuests(TypeInfo& type)
{
    QW_FIELDS(dailyQuestSlotRef, weeklyQuestSlotRef, monthlyQuestSlotRef, dailyRewardInfo, weeklyRewardInfo,
              monthlyRewardInfo);
    QW_OPERATIONS(GetDailyQuestReward, GetWeeklyQuestReward, GetMonthlyQuestReward, ResetWeeklyQuest, ResetMonthlyQuest,
                  SetQuestSlotChangableInfo, CalculateQuestCondition, ResetOriginalSibilingPosition,
                  InitQuestSlotBasicInfo);
}

ThroneManager::QuestList ThroneManager::ListOf(Period period) const
{
    DataManager& data = DataManager::Instance();
    switch (period) {
    case Daily: return {dailyRewardInfo, dailyQuestSlotRef, data.getDailyQuestReward, data.dailyQuestSolvedCondition};
    case Weekly:
        return {weeklyRewardInfo, weeklyQuestSlotRef, data.getWeeklyQuestReward, data.weeklyQuestSolvedCondition};
    default:
        return {monthlyRewardInfo, monthlyQuestSlotRef, data.getMonthlyQuestReward, data.monthlyQuestSolvedCondition};
    }
}

ThroneManager::ClaimState ThroneManager::QuestList::StateOf(size_t quest) const
{
    // A claimed quest stays claimed whatever its counter says. Otherwise a counter of 7 against a
    // need of 5 is claimable, and 4 is unfinished.
    if (claimed[quest])
        return ClaimState::Claimed;
    return counters[quest] >= quests[quest].needCondition ? ClaimState::Claimable : ClaimState::Unfinished;
}

void ThroneManager::InitQuestSlotBasicInfo()
{
    for (const Period period : kPeriods) {
        const QuestList list = ListOf(period);
        for (size_t i = 0; i < list.quests.size(); ++i) {
            const QuestRewardInfo& quest = list.quests[i];
            list.rows[i].titleText->text = Tr(quest.titleID);
            list.rows[i].getButtonText->text = Tr(GeneralText::Claim);
            // Entry n of itemAmount belongs to entry n of itemIndex, so the two lists need the
            // same length.
            for (size_t item = 0; item < quest.itemIndex.size(); ++item)
                mainManager->PutItemSlot(*list.rows[i].rewardItemGridlayout, quest.itemIndex[item],
                                         static_cast<float>(quest.itemAmount[item]), SlotList::Untracked);
        }
    }
}

void ThroneManager::CalculateQuestCondition()
{
    for (const Period period : kPeriods) {
        const QuestList list = ListOf(period);
        // The count takes in the completion quest's own flag. With six others claimed it stands at
        // 6, and in the daily list at 7 once the completion reward is claimed too.
        list.counters[kCompletionQuest] = static_cast<int>(std::ranges::count(list.claimed, true));
    }
}

void ThroneManager::ResetOriginalSibilingPosition()
{
    // Every row goes to the front in turn, so the last one ends up first: rows 0 to 3 come to
    // stand as 3, 2, 1, 0.
    for (const Period period : kPeriods)
        for (const QuestSlotRef& row : ListOf(period).rows)
            row.questSlotGB->SetSiblingIndex(0);
}

void ThroneManager::SetQuestSlotChangableInfo(int listIndex)
{
    if (listIndex < Daily || listIndex > Monthly)
        return;
    // The loop below reads the counters and moves claimable rows to the front, so the counters
    // must be current and the order reset first.
    CalculateQuestCondition();
    ResetOriginalSibilingPosition();

    const QuestList list = ListOf(Period(listIndex));
    for (size_t i = 0; i < list.quests.size(); ++i) {
        const QuestSlotRef& row = list.rows[i];
        const ClaimState state = list.StateOf(i);
        const bool reached = state != ClaimState::Unfinished;
        const int target = list.quests[i].needCondition;

        DrawClaimButton(*row.getButton, *row.getButtonImage, *row.getButtonText, state);
        row.checkboxImage->ShowAtNativeSize(
            UIReference::instance->checkbox[reached ? UIReference::Checked : UIReference::Unchecked]);
        row.progressText->color = reached ? kReachedColor : kUnfinishedColor;
        // Progress past the target is hidden: 12 of 10 shows as 10/10.
        row.progressText->text = fmt::format("{}/{}", std::min(list.counters[i], target), target);
        // From the order 3, 2, 1, 0, claimable rows 1 and 2 move up to give 2, 1, 3, 0.
        if (state == ClaimState::Claimable)
            row.questSlotGB->SetSiblingIndex(0);
    }
}

void ThroneManager::Claim(Period period, int quest)
{
    const QuestList list = ListOf(period);
    Expect(IsIndex(quest, static_cast<int>(list.quests.size())), "the index of a quest");
    // The flag is set before anything is granted, and a quest that already had it stops here, so a
    // repeated call pays nothing.
    if (std::exchange(list.claimed[quest], true))
        return;

    // Finishing a daily list counts as one step towards a quest in each longer list.
    if (period == Daily && quest == kCompletionQuest) {
        DataManager& data = DataManager::Instance();
        AddSaturating(data.weeklyQuestSolvedCondition[WeeklyQuest::DailyListsCompleted]);
        AddSaturating(data.monthlyQuestSolvedCondition[MonthlyQuest::DailyListsCompleted]);
    }
    Grant(list.quests[quest].itemIndex, list.quests[quest].itemAmount);
    // Only the daily list follows the calendar.
    if (period != Daily && list.claimed[kCompletionQuest])
        Restart(period);
    SetQuestSlotChangableInfo(period);
}

void ThroneManager::Restart(Period period)
{
    // Progress beyond a need is not carried over: a counter at 9 of 7 starts again at 0.
    const QuestList list = ListOf(period);
    std::ranges::fill(list.claimed, false);
    std::ranges::fill(list.counters, 0);
}

bool ThroneManager::HasClaimableQuest() const
{
    for (const Period period : kPeriods) {
        const QuestList list = ListOf(period);
        for (size_t i = 0; i < list.quests.size(); ++i)
            if (list.StateOf(i) == ClaimState::Claimable)
                return true;
    }
    return false;
}

} // namespace qw
