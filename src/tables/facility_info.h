#pragma once

// The design records of the closet, the lab and the prize wheel.

#include "core/enumerations.h"
#include "platform/content/record.h"
#include "platform/render/sprite.h"
#include "platform/text/translator.h"

#include <array>

namespace qw {

/// A hat or a bow. Its bonuses are percentages; they and the upgrade price are `init + increase * level`.
struct ClosetInfo {
    QW_RECORD(ClosetInfo)

    std::string desc;
    TextKey titleKey;
    TextKey equipStatDescKey;
    TextKey collectStatDescKey;
    Sprite mainSprite;
    /// A bow's other pose.
    Sprite secondSprite;
    int maxLevel = 0;
    float initEquipAbility = 0.0f;
    float increaseEquipAbility = 0.0f;
    float initCollectAbility = 0.0f;
    float increaseCollectAbility = 0.0f;
    /// In rubies.
    int buyPrice = 0;
    /// In crystal.
    int upgradeInitPrice = 0;
    int upgradeIncreasePrice = 0;
};

/// One upgrade of the lab. Its value and the price of its next level are `init + increase * level`.
struct LabUpgradeInfo {
    QW_RECORD(LabUpgradeInfo)

    std::string desc;
    TextKey titleID;
    /// "&" takes the value.
    TextKey descID;
    Sprite icon;
    int maxLevel = 0;
    bool percentage = false;
    float initAbility = 0.0f;
    float increaseAbility = 0.0f;
    int abilityCalculateType = 0;
    ResourceType resourceType = ResourceType::Gold;
    float initPrice = 0.0f;
    float increasePrice = 0.0f;
    /// Anything but 0 makes the upgrade free.
    int priceCalculateType = 0;
};

/// One day's prizes on the wheel: item ids and amounts for its yellow, purple, red and green panels.
struct SpinhouseItemInfo {
    QW_RECORD(SpinhouseItemInfo)

    int rotationIndex = 0;
    int yellowItemIndex = 0;
    int yellowItemAmount = 0;
    std::array<int, 2> purpleItemIndex{};
    std::array<int, 2> purpleItemAmount{};
    std::array<int, 2> redItemIndex{};
    std::array<int, 2> redItemAmount{};
    std::array<int, 3> greenItemIndex{};
    std::array<int, 3> greenItemAmount{};
};

} // namespace qw
