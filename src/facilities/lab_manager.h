#pragma once

#include "core/player_record.h"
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
        Handle<SceneObject> priceInfoGB;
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
    /// Brings a loaded record's levels within the tables. Returns whether any was beyond.
    bool ClampLevels(PlayerRecord& record) const;

    void Validate() const override;
    void OnCreate() override;

    // The screen and its purchases: lab_panel.cpp

    /// Each covers the upgrades that are of no use until another has been bought.
    Handle<SceneObject> lock_barricade, lock_shield, lock_squirrel, lock_electricField, lock_fireField, lock_skeleton;
    Handle<Text> lock_barricadeText, lock_shieldText, lock_squirrelText, lock_electricFieldText, lock_fireFieldText,
        lock_skeletonText;
    std::vector<NextTierLock> towerNextTierLock, facilityNextTierLock, chemistryNextTierLock;
    int currentContentIndex = LabCategory::Tower;
    PerCategory<Handle<Button>> topButtons;
    PerCategory<Handle<Text>> topButtonText;
    PerCategory<Handle<SceneObject>> topButtonLockImageGB;
    Handle<Text> titleText;
    TextKey nextValueKey, nextPercentageKey;

    void SetTopButtonText();
    void InitLabPanel();
    void ChangeCategory(int contentIndex);
    /// Locks the tabs whose lessons are still to come.
    void SetTutorialTopButton();
    void ResetUpgradeSlots(int contentIndex, int slotIndex);
    void ResetBasicLockUpgradeSlot();
    void ResetNextTierLock();

    /// Buys one level. It is the button that stops at `maxLevel`.
    void PurchaseItem(int contentIndex, int slotIndex);
    void ClickTowerUpgradeButton(int slotIndex) { PurchaseItem(LabCategory::Tower, slotIndex); }
    void ClickFacilityUpgradeButton(int slotIndex) { PurchaseItem(LabCategory::Facility, slotIndex); }
    void ClickChemicalUpgradeButton(int slotIndex) { PurchaseItem(LabCategory::Chemical, slotIndex); }
    void ClickSpecialUpgradeButton(int slotIndex) { PurchaseItem(LabCategory::Special, slotIndex); }
    /// For the category that is shown.
    void ClickNextTierUnlockButton(int tier);

    void OnStart() override;

private:
    const LabUpgradeInfo& InfoOf(int contentIndex, int slotIndex) const;
    static int& LevelOf(int contentIndex, int slotIndex);

    // lab_panel.cpp
    static void DescribePanel(TypeInfo& type);
    std::string DescriptionOf(int contentIndex, int slotIndex) const;
    float PriceOf(int contentIndex, int slotIndex) const;
    bool TryPay(ResourceType currency, float price);
    /// Every price in sight, after the wallet has changed.
    void TintPrices();
    const std::vector<NextTierLock>& TierLocks(int category) const;
};

} // namespace qw
