#pragma once

#include "core/player_record.h"
#include "platform/scene/component.h"
#include "tables/facility_info.h"

#include <array>
#include <vector>

namespace qw {

class GameManager;
class Image;
class MainManager;
class SpriteRenderer;
class Text;

/// What the player's costumes add up to, as fractions: 0.1 is a tenth more, or a tenth off the cool-downs.
struct CostumeBonuses {
    float addDamage = 0;
    float addAttackRate = 0;
    float addCriticalDamage = 0;
    float addCreatureDamage = 0;
    float addMagicDamage = 0;
    float addMachineDamage = 0;
    float addCastleHP = 0;
    float addArrowExp = 0;
    float addCriticalRate = 0;
    float addSkillDamage = 0;
    float addSkillCooltimeReduce = 0;
};

/// The closet, where hats and bows are bought for rubies and upgraded with crystal. All archers wear the same hat and
/// bow. A costume has one ability that counts while it is worn, and one that counts as soon as it is owned.
class ClosetManager : public Component, public CostumeBonuses {
    QW_COMPONENT(ClosetManager, Component)

    // Abilities: closet_manager.cpp

    Handle<GameManager> gameManager;
    Handle<MainManager> mainManager;
    std::vector<ClosetInfo> hatInfo, bowInfo;

    /// The ability when worn (`isEquip`) or when owned: 10 for a text, 0.1 for the game.
    float CalculateClosetAbility(bool isHat, bool isEquip, int slotIndex, bool forText) const;
    static int CalculateUpgradePrice(int initPrice, int increasePrice, int level);
    /// Sums up the bonuses afresh.
    void ApplyCostumeAbility();

    void Validate() const override;
    void OnCreate() override;
    void OnStart() override;

private:
    const std::vector<ClosetInfo>& Catalogue(bool isHat) const { return isHat ? hatInfo : bowInfo; }
    static std::vector<PlayerRecord::ClosetDataInfo>& Wardrobe(bool isHat);
};

} // namespace qw
