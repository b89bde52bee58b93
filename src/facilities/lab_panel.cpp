/*
 * Draws the lab screen and sells what is on it. `InitLabPanel` redraws everything; after that a
 * tap on an upgrade runs through `PurchaseItem`, which asks `PriceOf` for the price, has `TryPay`
 * take it, raises the level and redraws what may have changed. Further tiers are sold apart from
 * this, through `ClickNextTierUnlockButton`. Wallets and tier flags live in the shared
 * `DataManager` and the widgets only mirror them, so code that changes one must also call the
 * matching redraw.
 */
#include "battle/game_manager.h"
#include "core/lab_slots.h"
#include "core/sound_manager.h"
#include "facilities/facility_widgets.h"
#include "facilities/lab_manager.h"
#include "lobby/main_manager.h"
#include "platform/content/describe.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/translation.h"
#include "tables/ui_reference.h"

#include <fmt/format.h>

namespace qw {

namespace {

/// The special category has no further tiers.
constexpr std::array kTieredCategories{LabCategory::Tower, LabCategory::Facility, LabCategory::Chemical};
/// The lesson that opens each tab.
constexpr LabManager::PerCategory<int> kTabLessons{Lesson::TowerLab, Lesson::FacilityLab, Lesson::ChemicalLab, kNone};
constexpr int kShownDecimals = 3;

/// An upgrade of any category.
struct Upgrade {
    int category, slot;

    constexpr Upgrade(int contentIndex, int slotIndex) : category(contentIndex), slot(slotIndex) {}
    // Lets a slot name such as `TowerLab::Shield` be used wherever an upgrade is expected. The
    // category comes from the name's type, so equal slot numbers in two categories still compare
    // as different upgrades.
    constexpr Upgrade(auto named) : category(LabCategoryOf(named)), slot(named) {}
    bool operator==(const Upgrade&) const = default;
};

/// These switch a feature on, and so show no level.
constexpr std::array<Upgrade, 9> kSwitches{
    TowerLab::Barricades,       TowerLab::Shield,          FacilityLab::SquirrelBombs,
    FacilityLab::ElectricField, FacilityLab::FurnaceField, FacilityLab::BarricadeExplosion,
    ChemicalLab::Skeletons,     SpecialLab::AutoAim,       SpecialLab::DoubleSpeed};

// Hands out the live flags, so writing through the result changes the player's data. Special falls
// into the default and would get the chemistry flags, so callers have to rule it out first.
Flags& TierUnlocks(int category)
{
    DataManager& data = DataManager::Instance();
    switch (category) {
    case LabCategory::Tower: return data.towerNextTierUnlock;
    case LabCategory::Facility: return data.facilityNextTierUnlock;
    default: return data.chemistryNextTierUnlock;
    }
}

Sprite ButtonFor(ResourceType currency)
{
    const UIReference& look = *UIReference::instance;
    switch (currency) {
    case ResourceType::Gold: return look.Btn_Upgrade_Gold;
    case ResourceType::Crystal: return look.Btn_Upgrade_Crystal;
    default: return look.Btn_Upgrade_Ruby;
    }
}

// A reference to the balance itself: what is subtracted from it is spent. Any currency other than
// gold and crystal counts as ruby, as in `ButtonFor`.
float& WalletOf(ResourceType currency)
{
    DataManager& data = DataManager::Instance();
    switch (currency) {
    case ResourceType::Gold: return data.currentGold;
    case ResourceType::Crystal: return data.currentCrystal;
    default: return data.currentRuby;
    }
}

/// Only gold is paid in fractions.
float DueOf(ResourceType currency, float price)
{
    // `TryPay` and `TintPrices` both go through here, so that a price's colour and the outcome of
    // a tap rest on the same amount. A price of 12.5 is due as 12.5 in gold, but as a whole number
    // in crystals or rubies.
    return currency == ResourceType::Gold ? price : static_cast<float>(ToInt(price));
}

} // namespace

QW_DESCRIBE_RECORD(LabManager::NextTierLock)
{
    QW_FIELDS(nextTierLockGB, nextTierLockTitleText, nextTierLockPriceText, nextTierLockUnlockText, price);
}

void LabManager::DescribePanel(TypeInfo& type)
{
    QW_FIELDS(lock_barricade, lock_barricadeText, lock_shield, lock_shieldText, lock_squirrel, lock_squirrelText,
              lock_electricField, lock_electricFieldText, lock_fireField, lock_fireFieldText, lock_skeleton,
              lock_skeletonText);
    QW_FIELDS(towerNextTierLock, facilityNextTierLock, chemistryNextTierLock, topButtons, topButtonText,
              topButtonLockImageGB, titleText, nextValueKey, nextPercentageKey);
    QW_STATE(currentContentIndex);
    QW_OPERATIONS(SetTopButtonText, InitLabPanel, ChangeCategory, ResetUpgradeSlots, ResetBasicLockUpgradeSlot,
                  ResetNextTierLock, SetTutorialTopButton, PurchaseItem, ClickTowerUpgradeButton,
                  ClickFacilityUpgradeButton, ClickChemicalUpgradeButton, ClickSpecialUpgradeButton,
                  ClickNextTierUnlockButton);
}

void LabManager::OnStart()
{
    // Locks and flags are matched by position: lock 0 reads and sets flag 0. A list longer than
    // its flags would make `ResetNextTierLock` read past their end.
    for (const int category : kTieredCategories)
        Expect(TierLocks(category).size() == TierUnlocks(category).size(), "a flag in the player record for each tier");
    SetTopButtonText();
}

void LabManager::SetTopButtonText()
{
    titleText->text = Tr(LobbyText::Lab);
    for (int category = 0; category < LabCategory::Count; ++category)
        topButtonText[category]->text = Tr(LabText(category));
}

// Rows are drawn without their price colours, which `TintPrices` adds for all of them at the end.
// Opening the first tab goes through `ChangeCategory`, so it also plays the click sound.
void LabManager::InitLabPanel()
{
    ChangeCategory(LabCategory::Tower);
    for (int category = 0; category < LabCategory::Count; ++category)
        for (int slot = 0; slot < std::ssize(labContentRef[category].labUpgradeSlotRef); ++slot)
            ResetUpgradeSlots(category, slot);
    ResetBasicLockUpgradeSlot();
    ResetNextTierLock();
    SetTutorialTopButton();
    TintPrices();
}

void LabManager::ChangeCategory(int contentIndex)
{
    SoundManager::Instance().ClickSound();
    // `ClickNextTierUnlockButton` receives only a tier number and relies on this index to know
    // whose tier it is.
    currentContentIndex = contentIndex;
    for (int category = 0; category < LabCategory::Count; ++category)
        ShowTabPage(*labContentRef[category].contentButtonImage, *labContentRef[category].page,
                    category == contentIndex);
}

void LabManager::SetTutorialTopButton()
{
    for (int category = 0; category < LabCategory::Count; ++category) {
        const int lesson = kTabLessons[category];
        // The test for `kNone` has to come first, because `kNone` is no index into
        // `tutorialComplete`. It leaves the special tab open from the start.
        const bool open = lesson == kNone || DataManager::Instance().tutorialComplete[lesson];
        topButtons[category]->interactable = open;
        topButtonLockImageGB[category]->SetActive(!open);
    }
}

// Redraws one row from its table entry and its current level. It has to run again whenever that
// level changes, and leaves the price's colour to `TintPrices`.
void LabManager::ResetUpgradeSlots(int contentIndex, int slotIndex)
{
    const LabUpgradeInfo& info = InfoOf(contentIndex, slotIndex);
    const LabUpgradeSlotRef& row = labContentRef[contentIndex].labUpgradeSlotRef[slotIndex];
    const UIReference& look = *UIReference::instance;
    const int level = LevelOf(contentIndex, slotIndex);
    const bool isSwitch = std::ranges::count(kSwitches, Upgrade{contentIndex, slotIndex}) > 0;
    // With a `maxLevel` of 10, level 9 is still for sale and level 10 is not. From then on the
    // price and the next value are hidden and the button no longer reacts, which is what keeps
    // `PurchaseItem` from going further.
    const bool forSale = level < info.maxLevel;

    row.upgradeImage->sprite = info.icon;
    row.upgradeLevel->text = isSwitch ? "" : LevelLabel(level);
    row.upgradeTitleText->text = Tr(info.titleID);
    row.upgradeDescText->text = DescriptionOf(contentIndex, slotIndex);

    // Adds one level's increase to the value as texts show it, so `increaseAbility` must be in the
    // same unit: a percentage shown as 10 with an increase of 2 gives 12, not 0.12.
    const float nextValue = CalculateLabAbility(contentIndex, slotIndex, true) + info.increaseAbility;
    row.nextValueText->SetActive(forSale && !isSwitch);
    row.nextValueText->text =
        Tr(info.percentage ? nextPercentageKey : nextValueKey, ShownUpTo(nextValue, kShownDecimals));

    row.upgradeResouceImage->sprite = look.resourceSprite[Index(info.resourceType)];
    row.upgradeResouceImage->SetActive(forSale);
    row.upgradePriceText->text = FormatWhole(PriceOf(contentIndex, slotIndex));
    row.upgradePriceText->SetActive(forSale);
    row.priceInfoGB->SetActive(forSale);
    row.upgradeButtonText->text = Tr(forSale ? GeneralText::Upgrade : GeneralText::MaxLevel);
    row.upgradeButtonImage->sprite = forSale ? ButtonFor(info.resourceType) : look.Btn_Upgrade_Disabled;
    row.upgradeButton->interactable = forSale;
}

// Most upgrades describe their own value. The exceptions are picked out below, and the order in
// which they pass their values must match the order in which the translated text uses them.
std::string LabManager::DescriptionOf(int contentIndex, int slotIndex) const
{
    const Upgrade upgrade{contentIndex, slotIndex};
    const TextKey& key = InfoOf(contentIndex, slotIndex).descID;
    const float value = CalculateLabAbility(contentIndex, slotIndex, true);
    // A switch sums up the rows that it opens, as they stand now, so that it never contradicts them.
    const auto inForce = [this](Upgrade other) { return CalculateLabAbility(other.category, other.slot, true); };

    if (upgrade == TowerLab::Barricades)
        return Tr(key, inForce(TowerLab::BarricadeHP), inForce(TowerLab::BarricadeCount));
    if (upgrade == TowerLab::Shield)
        return Tr(key, inForce(TowerLab::ShieldRebuildTime), inForce(TowerLab::ShieldHP));
    if (upgrade == FacilityLab::BarricadeExplosion)
        return Tr(key);
    if (upgrade == ChemicalLab::Skeletons)
        return Tr(key, "n");
    return Tr(key, value);
}

// Covers the rows that depend on another upgrade, and names that upgrade on the cover.
// `PurchaseItem` calls this after each attempt, since the level just bought may be the one that a
// cover waits for.
void LabManager::ResetBasicLockUpgradeSlot()
{
    const auto lockUntil = [this](Upgrade needed, SceneObject& cover, Text& label) {
        // The first level is enough: at level 0 the cover is shown, at level 1 it is gone.
        cover.SetActive(LevelOf(needed.category, needed.slot) <= 0);
        label.text = Tr(GeneralText::Required, Tr(InfoOf(needed.category, needed.slot).titleID));
    };
    lockUntil(TowerLab::Barricades, *lock_barricade, *lock_barricadeText);
    lockUntil(TowerLab::Shield, *lock_shield, *lock_shieldText);
    lockUntil(FacilityLab::SquirrelBombs, *lock_squirrel, *lock_squirrelText);
    lockUntil(FacilityLab::ElectricField, *lock_electricField, *lock_electricFieldText);
    lockUntil(FacilityLab::FurnaceField, *lock_fireField, *lock_fireFieldText);
    lockUntil(ChemicalLab::Skeletons, *lock_skeleton, *lock_skeletonText);
}

// Pays first and raises the level afterwards. The redraws at the end run after a refusal too,
// where level and wallet are unchanged.
void LabManager::PurchaseItem(int contentIndex, int slotIndex)
{
    const Upgrade upgrade{contentIndex, slotIndex};
    // The price has to be read before the level goes up, because `PriceOf` works from the current
    // level and would otherwise charge for the step after this one.
    if (TryPay(InfoOf(contentIndex, slotIndex).resourceType, PriceOf(contentIndex, slotIndex))) {
        SoundManager::Instance().BuySound();
        ++LevelOf(contentIndex, slotIndex);
        // These two are also turned on in the player's settings as soon as they are bought, so the
        // player needn't look for the option.
        if (upgrade == SpecialLab::AutoAim)
            DataManager::Instance().autoShoot = true;
        if (upgrade == SpecialLab::DoubleSpeed)
            DataManager::Instance().doubleSpeed = true;
        Celebrate(labContentRef[contentIndex].labUpgradeSlotRef[slotIndex].upgradeImage->Object());
    } else {
        RefusePurchase(*mainManager);
    }

    mainManager->ResetLobbyResourceText();
    ResetUpgradeSlots(contentIndex, slotIndex);
    ResetBasicLockUpgradeSlot();
    TintPrices();
    gameManager->SetPlayerInfo();
}

// The price of the step from the current level to the next. It changes as soon as the level does,
// so don't hold on to it across a purchase.
float LabManager::PriceOf(int contentIndex, int slotIndex) const
{
    const LabUpgradeInfo& info = InfoOf(contentIndex, slotIndex);
    return CalculatePrice(info.priceCalculateType, info.initPrice, info.increasePrice,
                          LevelOf(contentIndex, slotIndex));
}

// On true the price has been taken and the caller owes the player the goods; on false nothing has
// changed. An exact balance is enough: 50 crystals pay a price of 50 and leave 0.
bool LabManager::TryPay(ResourceType currency, float price)
{
    float& wallet = WalletOf(currency);
    if (wallet < DueOf(currency, price))
        return false;
    // Rubies are handed to `MainManager` to be paid, while gold and crystals are subtracted here
    // directly.
    if (currency == ResourceType::Ruby)
        mainManager->PayRuby(ToInt(price));
    else
        wallet -= DueOf(currency, price);
    return true;
}

// Upgrades are refused only when they are tapped, so their prices show beforehand whether they can be paid. One
// payment can put every other price out of reach, or, through recycling, bring crystal ones within it.
void LabManager::TintPrices()
{
    const UIReference& look = *UIReference::instance;
    for (int category = 0; category < LabCategory::Count; ++category) {
        for (int slot = 0; slot < std::ssize(labContentRef[category].labUpgradeSlotRef); ++slot) {
            const ResourceType currency = InfoOf(category, slot).resourceType;
            // The same comparison as in `TryPay`, so a price shown as affordable is one that a tap
            // can pay. Change both together.
            labContentRef[category].labUpgradeSlotRef[slot].upgradePriceText->color =
                look.PriceColor(WalletOf(currency) >= DueOf(currency, PriceOf(category, slot)));
        }
    }
    // Tiers cost rubies in every category, and are tested here just as `ClickNextTierUnlockButton`
    // tests them.
    for (const int category : kTieredCategories)
        for (const NextTierLock& lock : TierLocks(category))
            lock.nextTierLockPriceText->color = look.PriceColor(DataManager::Instance().currentRuby >= lock.price);
}

// The counterpart of `TierUnlocks`, with the same default: position i here belongs to flag i
// there. A new tiered category needs a case in both, and a place in `kTieredCategories`.
const std::vector<LabManager::NextTierLock>& LabManager::TierLocks(int category) const
{
    switch (category) {
    case LabCategory::Tower: return towerNextTierLock;
    case LabCategory::Facility: return facilityNextTierLock;
    default: return chemistryNextTierLock;
    }
}

void LabManager::ResetNextTierLock()
{
    for (const int category : kTieredCategories) {
        for (size_t tier = 0; tier < TierLocks(category).size(); ++tier) {
            const NextTierLock& lock = TierLocks(category)[tier];
            lock.nextTierLockGB->SetActive(!TierUnlocks(category)[tier]);
            // Tiers count from 0 in the code and from 1 on the screen, so the cover at position 0
            // is titled with a 1.
            lock.nextTierLockTitleText->text =
                Tr(LabText(category)) + std::to_string(tier + 1) + Tr(GeneralText::NextTierSuffix);
            lock.nextTierLockPriceText->text = FormatWhole(lock.price);
            lock.nextTierLockUnlockText->text = Tr(GeneralText::Unlock);
        }
    }
}

void LabManager::ClickNextTierUnlockButton(int tier)
{
    // The special category must stop here: `TierLocks` and `TierUnlocks` would answer with the
    // chemistry lists, and a tap would buy a chemistry tier.
    if (currentContentIndex != LabCategory::Special) {
        // `at` throws for a tier that the category doesn't have, before any ruby is spent or flag
        // is set.
        const float price = TierLocks(currentContentIndex).at(tier).price;
        if (DataManager::Instance().currentRuby >= price) {
            SoundManager::Instance().BuySound();
            mainManager->PayRuby(ToInt(price));
            TierUnlocks(currentContentIndex)[tier] = true;
        } else {
            RefusePurchase(*mainManager);
        }
    }
    ResetNextTierLock();
    TintPrices();
    mainManager->ResetLobbyResourceText();
}

} // namespace qw
