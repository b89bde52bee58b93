#pragma once

#include "core/record_indexes.h"
#include "platform/content/record.h"
#include "platform/scene/component.h"
#include "platform/text/translator.h"
#include "tables/item_info.h"

#include <array>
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

private:
    struct Progress {
        int steps = 0;
        float leftExp = 0;
    };

    Progress ProgressOf(float accumulatedExp) const;
};

} // namespace qw
