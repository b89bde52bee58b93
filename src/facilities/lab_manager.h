#pragma once

#include "core/record_indexes.h"
#include "platform/scene/component.h"
#include "tables/facility_info.h"

#include <array>
#include <vector>

namespace qw {

class Button;
class GameManager;
class Image;
class MainManager;
class Text;

/// The lab, where permanent upgrades are bought level by level. The rest of the game learns what they are worth from
/// `CalculateLabAbility` alone. A `contentIndex` is a `LabCategory`; core/lab_slots.h names the slots.
class LabManager : public Component {
    QW_COMPONENT(LabManager, Component)

    /// One upgrade and its row on the screen.
    struct LabUpgradeSlotRef {
        QW_RECORD(LabUpgradeSlotRef)

        LabUpgradeInfo upgradeInfo;
        Handle<Image> upgradeImage;
        Handle<Text> upgradeLevel, upgradeTitleText, upgradeDescText;
        /// What one more level would make of the value.
        Handle<Text> nextValueText;
        Handle<Image> upgradeResouceImage;
        Handle<Text> upgradePriceText;
        Handle<Button> upgradeButton;
        Handle<Image> upgradeButtonImage;
        Handle<Text> upgradeButtonText;
    };

    /// One category: its tab, its page and its upgrades.
    struct LabContentRef {
        QW_RECORD(LabContentRef)

        std::string desc;
        Handle<Image> contentButtonImage;
        Handle<Text> contentButtonText;
        Handle<SceneObject> page;
        std::vector<LabUpgradeSlotRef> labUpgradeSlotRef;
    };

    /// The cover over a category's further upgrades, which rubies lift.
    struct NextTierLock {
        QW_RECORD(NextTierLock)

        Handle<SceneObject> nextTierLockGB;
        Handle<Text> nextTierLockTitleText, nextTierLockPriceText, nextTierLockUnlockText;
        float price = 0;
    };

    template <class T>
    using PerCategory = std::array<T, LabCategory::Count>;

    // Values and prices: lab_manager.cpp

    Handle<GameManager> gameManager;
    Handle<MainManager> mainManager;
    PerCategory<LabContentRef> labContentRef;

    /// A percentage is 10 for a text and 0.1 for the game. An upgrade has a value before it is bought too.
    float CalculateLabAbility(int contentIndex, int slotIndex, bool forText) const;
    static float CalculatePrice(int calculateType, float initPrice, float increasePrice, int level);

    void Validate() const override;
    void OnCreate() override;

private:
    const LabUpgradeInfo& InfoOf(int contentIndex, int slotIndex) const;
    static int& LevelOf(int contentIndex, int slotIndex);
};

} // namespace qw
