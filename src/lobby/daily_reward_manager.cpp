/*
 * Pays the daily login rewards and shows them as a calendar of three tabs that share one set of
 * cells. GetDailyReward finds the first unclaimed day, opens the popup on its tab, grants the
 * item, marks the day as claimed and then highlights its cell. Choosing a tab refills the cells
 * from that tab's table and from the claimed flags in DataManager. The order inside GetDailyReward
 * matters, because each refill wipes the highlight.
 */
#include "lobby/daily_reward_manager.h"

#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "lobby/common_item_slot.h"
#include "lobby/main_manager.h"
#include "lobby/reward_lists.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/translation.h"
#include "tables/ui_reference.h"

namespace qw {

QW_DESCRIBE_RECORD(DailyRewardManager::DayRewardSlotInfo)
{
    QW_FIELDS(itemIndex, itemAmount);
}

QW_DESCRIBE_RECORD(DailyRewardManager::DayRewardSlotRef)
{
    QW_FIELDS(commonItemSlot, todayIndicatorGB, todayIndicatorText, dayText, blockGB);
}

QW_DESCRIBE(DailyRewardManager)
{
    QW_FIELDS(dailyRewardPopup, titleText, todayRewardColor, dayRewardButtonImage, dayRewardButtonText,
              dayRewardSlotRef, thirtyDayRewardSlotInfo, sixtyDayRewardSlotInfo, ninetyDayRewardSlotInfo);
    QW_OPERATIONS(GetDailyReward, ReturnTodayReward, ClickTopButton, SetSlotInfo, SetMainText, CloseDailyRewardPopup);
}

void DailyRewardManager::Validate() const
{
    for (int tab = 0; tab < kTabCount; ++tab)
        ValidateRows(fmt::format("month {}", tab + 1), RewardsOf(tab), [](const DayRewardSlotInfo& reward, int) {
            ValidateReward(reward.itemIndex, reward.itemAmount);
            // A day can begin in a battle, where a new throne level would refill the wall.
            Expect(reward.itemIndex != Item::ThroneExp, "any item but throne experience");
        });
}

void DailyRewardManager::OnCreate()
{
    mainManager = &FindComponent<MainManager>();
}

const DailyRewardManager::Month& DailyRewardManager::RewardsOf(int tab) const
{
    // The array holds pointers, so no table is copied and the reference returned is to the member
    // itself. A tab outside 0 to 2 makes at() throw.
    return *std::array{&thirtyDayRewardSlotInfo, &sixtyDayRewardSlotInfo, &ninetyDayRewardSlotInfo}.at(tab);
}

int DailyRewardManager::ReturnTodayReward()
{
    return FirstUnclaimed(DataManager::Instance().dailyRewardGet);
}

// Pays the next unclaimed day on each call and asks no clock, so the caller decides when a new day
// has come. Once no day is left, it returns without opening the popup.
void DailyRewardManager::GetDailyReward()
{
    SoundManager::Instance().SuccessSound();
    const int day = ReturnTodayReward();
    if (day == kNone)
        return;
    // Days count from 0 across all tabs. With 30 days to a tab, day 34 is cell 4 of tab 1 and is
    // labelled 35.
    const int tab = day / kDaysPerTab;
    dailyRewardPopup->SetActive(true);
    SetMainText();
    // Drawn while today is still unclaimed, so that its cell appears without the block over it.
    ClickTopButton(tab);

    const DayRewardSlotInfo& reward = RewardsOf(tab)[day % kDaysPerTab];
    mainManager->GetItem(reward.itemIndex, reward.itemAmount);
    DataManager::Instance().dailyRewardGet[day] = true;

    const DayRewardSlotRef& cell = dayRewardSlotRef[day % kDaysPerTab];
    cell.todayIndicatorGB->SetActive(true);
    // The reward is already paid by now. A press only redraws the tab, which finds the day
    // claimed, covers the cell and removes the indicator.
    cell.todayIndicatorGB->Require<Button>().onClick.SetListener([this, tab] { ClickTopButton(tab); });
    cell.dayText->color = todayRewardColor;
}

void DailyRewardManager::ClickTopButton(int index)
{
    SoundManager::Instance().ClickSound();
    const UIReference& look = *UIReference::instance;
    for (int tab = 0; tab < kTabCount; ++tab)
        dayRewardButtonImage[tab]->sprite = tab == index ? look.Btn_BlackSmithTab : look.Btn_BlackSmithTab_Disabled;
    SetSlotInfo(index);
}

void DailyRewardManager::SetSlotInfo(int index)
{
    // Leaves the cells as they are for an unknown tab, for which RewardsOf would throw.
    if (!IsIndex(index, kTabCount))
        return;
    for (int i = 0; i < kDaysPerTab; ++i) {
        const int day = index * kDaysPerTab + i;
        const DayRewardSlotInfo& reward = RewardsOf(index)[i];
        const DayRewardSlotRef& cell = dayRewardSlotRef[i];
        mainManager->FillItemSlot(*cell.commonItemSlot, reward.itemIndex, reward.itemAmount);
        cell.dayText->text = Tr(GeneralText::DayNumber, day + 1);
        // The cell may still carry today's colour and indicator from another tab, so both are
        // reset on each refill.
        cell.dayText->color = Color::White();
        cell.todayIndicatorGB->SetActive(false);
        cell.blockGB->SetActive(DataManager::Instance().dailyRewardGet[day]);
    }
}

void DailyRewardManager::SetMainText()
{
    titleText->text = Tr(DailyRewardText::Title);
    // The month titles are reached by counting on from FirstMonth, so their text keys have to stay
    // consecutive and in tab order.
    for (int tab = 0; tab < kTabCount; ++tab)
        dayRewardButtonText[tab]->text = Tr(DailyRewardText(Index(DailyRewardText::FirstMonth) + tab));
    for (const DayRewardSlotRef& cell : dayRewardSlotRef)
        cell.todayIndicatorText->text = Tr(GeneralText::Claim);
}

void DailyRewardManager::CloseDailyRewardPopup()
{
    SoundManager::Instance().ClickSound();
    dailyRewardPopup->SetActive(false);
}

} // namespace qw
