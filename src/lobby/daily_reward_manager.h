#pragma once

#include "platform/base/math.h"
#include "platform/content/record.h"
#include "platform/scene/component.h"

#include <array>

namespace qw {

class CommonItemSlot;
class Image;
class MainManager;
class Text;

/// The login calendar: ninety rewards on three tabs. Each new day on which the player comes grants the next one, so
/// days away lose nothing, and the calendar runs through once.
class DailyRewardManager : public Component {
    QW_COMPONENT(DailyRewardManager, Component)

    struct DayRewardSlotInfo {
        QW_RECORD(DayRewardSlotInfo)

        int itemIndex = 0;
        int itemAmount = 0;
    };

    /// A cell of the popup, which shows a day of whichever tab is chosen.
    struct DayRewardSlotRef {
        QW_RECORD(DayRewardSlotRef)

        Handle<CommonItemSlot> commonItemSlot;
        /// Marks the day that was just granted. Has a button.
        Handle<SceneObject> todayIndicatorGB;
        Handle<Text> todayIndicatorText, dayText;
        /// Covers an earlier day.
        Handle<SceneObject> blockGB;
    };

    static constexpr int kTabCount = 3;
    static constexpr int kDaysPerTab = 30;
    using Month = std::array<DayRewardSlotInfo, kDaysPerTab>;

    Handle<MainManager> mainManager;
    Handle<SceneObject> dailyRewardPopup;
    Handle<Text> titleText;
    Color todayRewardColor;
    std::array<Handle<Image>, kTabCount> dayRewardButtonImage;
    std::array<Handle<Text>, kTabCount> dayRewardButtonText;
    std::array<DayRewardSlotRef, kDaysPerTab> dayRewardSlotRef;
    Month thirtyDayRewardSlotInfo, sixtyDayRewardSlotInfo, ninetyDayRewardSlotInfo;

    /// Grants the next day, and opens the popup on it. In a battle or a lesson the popup is seen only afterwards.
    void GetDailyReward();
    /// The first day, from 0, that has not been granted; `kNone` after the last.
    static int ReturnTodayReward();
    void ClickTopButton(int index);
    void SetSlotInfo(int index);
    void SetMainText();
    void CloseDailyRewardPopup();

    void Validate() const override;
    void OnCreate() override;

private:
    const Month& RewardsOf(int tab) const;
};

} // namespace qw
