#pragma once

#include "core/record_indexes.h"
#include "platform/content/record.h"
#include "platform/scene/component.h"
#include "platform/text/translator.h"
#include "tables/item_info.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace qw {

class Button;
class Image;
class MainManager;
class Text;

/// The throne. Its experience, which quests pay, makes a rank; the rank strengthens the castle, raises the energy cap
/// and brings a reward each day. Its panel also holds the daily, weekly and monthly quests.
class ThroneManager : public Component {
    QW_COMPONENT(ThroneManager, Component)

    /// What one rank gives.
    struct ThroneRewardInfo {
        QW_RECORD(ThroneRewardInfo)

        /// The daily reward.
        ItemIds itemIndex;
        std::vector<int> itemAmount;
        float maxEnergy = 0;
    };

    /// A quest: what it asks for and what it pays. Its place in its list says what is counted (`DailyQuest` and so on).
    struct QuestRewardInfo {
        QW_RECORD(QuestRewardInfo)

        std::string desc;
        TextKey titleID;
        ItemIds itemIndex;
        std::vector<int> itemAmount;
        int needCondition = 0;
    };

    /// A quest's row on the screen.
    struct QuestSlotRef {
        QW_RECORD(QuestSlotRef)

        Handle<SceneObject> questSlotGB;
        Handle<Image> checkboxImage;
        Handle<Text> titleText, progressText;
        Handle<SceneObject> rewardItemGridlayout;
        Handle<Button> getButton;
        Handle<Image> getButtonImage;
        Handle<Text> getButtonText;
    };

    /// The quest lists.
    enum Period : int { Daily, Weekly, Monthly };
    /// The throne's own tab is followed by one for each list.
    static constexpr int kThroneTab = 0, kTabCount = 4;

    // Ranks: throne_manager.cpp

    int throneMaxLevel = 17;
    /// Entry i leads from level i to the next.
    std::vector<float> needThroneExpInfo;
    /// By level.
    std::vector<ThroneRewardInfo> throneRewardInfo;

    int ReturnThroneLevel(float accumulatedExp) const;
    /// The experience gathered since the last level was reached.
    float ReturnThroneLeftExp(float accumulatedExp) const;
    static std::string ReturnLevelText(int level);
    /// The fraction that the castle's hit points gain.
    float ReturnBonusAmountByThroneLevel(float accumulatedExp) const;
    /// The player's level.
    int CurrentLevel() const;
    /// Draws the player's progress into any gauge.
    void ResetThroneExpGuage(Image& gauge, Text& percentText, Text& gradeText) const;

    void Validate() const override;

    // The screen, the daily reward and the lobby's marker: throne_panel.cpp

    Handle<MainManager> mainManager;
    Handle<SceneObject> thronePopupGB;
    Handle<Text> titleText;
    std::array<Handle<SceneObject>, kTabCount> content;
    std::array<Handle<Text>, kTabCount> topButtonText;
    std::array<Handle<Image>, kTabCount> topButtonImage;
    Handle<Text> timerText;
    Handle<SceneObject> clockTick;
    Handle<Text> throneLevelText, throneDescText, expTitleText, expPercentText, expAmountText;
    Handle<Image> expGuageImage;
    Handle<Button> getThroneRewardButton;
    Handle<Image> getThroneRewardButtonImage;
    Handle<Text> getThroneRewardButtonText;
    Handle<SceneObject> rewardGridlayout;
    Handle<SceneObject> throneAlert;

    void InitThronePanel();
    void ChangeContent(int tab);
    void SetBasicText();
    void ResetThroneExpLeftGuage();
    void ResetAllThroneExpGuage();
    /// For whoever has granted throne experience.
    void ResetTextRelatedWithThroneLevelup();
    /// Shows how long the day of the play clock still lasts.
    void SetThroneTimer(float clock);
    void SetThroneRewardItemSlot(int level);
    void ResetThroneRewardGetButton();
    void ClickGetThroneReward();
    /// A new day: the reward and the daily quests start again.
    void ResetThroneReward();
    bool CheckYouCanGetThroneItem() const;
    void SetThroneAlertGB();
    /// For developers: grants experience.
    void Test();

    void OnCreate() override;
    void OnStart() override;

    // The quests: quests.cpp

    std::array<QuestSlotRef, DailyQuest::Count> dailyQuestSlotRef;
    std::array<QuestSlotRef, WeeklyQuest::Count> weeklyQuestSlotRef;
    std::array<QuestSlotRef, MonthlyQuest::Count> monthlyQuestSlotRef;
    std::array<QuestRewardInfo, DailyQuest::Count> dailyRewardInfo;
    std::array<QuestRewardInfo, WeeklyQuest::Count> weeklyRewardInfo;
    std::array<QuestRewardInfo, MonthlyQuest::Count> monthlyRewardInfo;

    // It is the button that waits for the target to be reached.
    void GetDailyQuestReward(int slotIndex) { Claim(Daily, slotIndex); }
    void GetWeeklyQuestReward(int slotIndex) { Claim(Weekly, slotIndex); }
    void GetMonthlyQuestReward(int slotIndex) { Claim(Monthly, slotIndex); }
    void ResetWeeklyQuest() { Restart(Weekly); }
    void ResetMonthlyQuest() { Restart(Monthly); }
    /// Redraws the list of that `Period`, with the quests that can be claimed on top.
    void SetQuestSlotChangableInfo(int listIndex);
    /// Counts each list's claimed quests towards its first one.
    void CalculateQuestCondition();
    void ResetOriginalSibilingPosition();
    void InitQuestSlotBasicInfo();

private:
    enum class ClaimState { Unfinished, Claimable, Claimed };

    /// One list's table, rows and part of the player record.
    struct QuestList {
        std::span<const QuestRewardInfo> quests;
        std::span<const QuestSlotRef> rows;
        std::span<bool> claimed;
        std::span<int> counters;

        ClaimState StateOf(size_t quest) const;
    };

    struct Progress {
        int steps = 0;
        float leftExp = 0;
    };

    static constexpr std::array kPeriods{Daily, Weekly, Monthly};

    Progress ProgressOf(float accumulatedExp) const;

    // throne_panel.cpp
    static void DescribePanel(TypeInfo& type);
    static void DrawClaimButton(Button& button, Image& image, Text& label, ClaimState state);
    void Grant(std::span<const int> items, std::span<const int> amounts);
    Routine CheckThroneAlert();

    // quests.cpp
    static void DescribeQuests(TypeInfo& type);
    QuestList ListOf(Period period) const;
    void Claim(Period period, int quest);
    void Restart(Period period);
    bool HasClaimableQuest() const;
};

} // namespace qw
