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

    enum Category : int { Hats, Bows, CategoryCount };

    /// One costume's card.
    struct ClosetSlotRef {
        QW_RECORD(ClosetSlotRef)

        Handle<Text> slotTitleText;
        /// Only bows cast a shadow.
        Handle<Image> itemImage, shadowImage;
        Handle<Text> equipAbilityText, collectAbilityText;
        Handle<SceneObject> purchaseButton;
        Handle<Text> purchasePriceText, purchaseButtonText;
        Handle<SceneObject> upgradeButton, priceInfoGB;
        Handle<Text> upgradePriceText, upgradeButtonText;
        Handle<Image> equipButtonImage;
        Handle<Text> equipButtonText;
    };

    // Abilities: closet_manager.cpp

    Handle<GameManager> gameManager;
    Handle<MainManager> mainManager;
    std::vector<ClosetInfo> hatInfo, bowInfo;

    /// The ability when worn (`isEquip`) or when owned: 10 for a text, 0.1 for the game.
    float CalculateClosetAbility(bool isHat, bool isEquip, int slotIndex, bool forText) const;
    static int CalculateUpgradePrice(int initPrice, int increasePrice, int level);
    /// Sums up the bonuses afresh.
    void ApplyCostumeAbility();
    /// Brings a loaded record's levels within the tables. Returns whether any was beyond.
    bool ClampLevels(PlayerRecord& record) const;

    void Validate() const override;
    void OnCreate() override;
    void OnStart() override;

    // The screen and its purchases: closet_panel.cpp

    Handle<Text> titleText;
    std::array<Handle<Image>, CategoryCount> categoryButtonImage;
    std::array<Handle<Text>, CategoryCount> categoryButtonText;
    std::array<Handle<SceneObject>, CategoryCount> contentLayout;
    std::vector<ClosetSlotRef> hatSlotRef, bowSlotRef;
    /// The archer before the mirror, who wears what the others wear.
    Handle<SceneObject> model;
    Handle<SpriteRenderer> modelHat, modelBow;
    /// The archers of the armory's tower, by position, who are dressed as the wall's.
    std::vector<Handle<SpriteRenderer>> armoryHats, armoryBows;

    void InitClosetPanel();
    void InitMainText();
    void ChangeCategory(int contentIndex);
    void ResetHatSlots() { DrawCards(true); }
    void ResetBowSlots() { DrawCards(false); }
    void PurchaseHat(int slotIndex) { Purchase(true, slotIndex); }
    void PurchaseBow(int slotIndex) { Purchase(false, slotIndex); }
    void UpgradeHat(int slotIndex) { Upgrade(true, slotIndex); }
    void UpgradeBow(int slotIndex) { Upgrade(false, slotIndex); }
    void EquipHat(int slotIndex) { Equip(true, slotIndex); }
    void EquipBow(int slotIndex) { Equip(false, slotIndex); }
    void ApplyHatImageToUnit() { Dress(true); }
    void ApplyBowImageToUnit() { Dress(false); }

private:
    const std::vector<ClosetInfo>& Catalogue(bool isHat) const { return isHat ? hatInfo : bowInfo; }
    static std::vector<PlayerRecord::ClosetDataInfo>& Wardrobe(bool isHat);

    // closet_panel.cpp
    static void DescribePanel(TypeInfo& type);
    const std::vector<ClosetSlotRef>& Cards(bool isHat) const { return isHat ? hatSlotRef : bowSlotRef; }
    void DrawCards(bool isHat);
    void DrawCard(bool isHat, int index);
    void Purchase(bool isHat, int index);
    void Upgrade(bool isHat, int index);
    void GainLevel(bool isHat, int index);
    void RefreshAfterPurchase(bool isHat);
    void Equip(bool isHat, int index);
    void Dress(bool isHat);
};

} // namespace qw
