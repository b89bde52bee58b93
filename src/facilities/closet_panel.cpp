/*
 * Draws the hat and bow cards of the closet and carries out buying, upgrading and wearing
 * costumes. An isHat flag selects the catalogue, wardrobe, cards and worn index, so both kinds run
 * through the same code. Purchase and Upgrade change the player's data and then call
 * RefreshAfterPurchase; Equip moves the worn index, then redraws and dresses the figures. The
 * cards are drawn from that data, so it has to be changed before a redraw.
 */
#include "battle/game_manager.h"
#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "facilities/closet_manager.h"
#include "facilities/facility_widgets.h"
#include "lobby/main_manager.h"
#include "platform/base/log.h"
#include "platform/content/describe.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/translation.h"
#include "tables/ui_reference.h"

#include <fmt/format.h>

namespace qw {

namespace {

// Returns a reference into the player's data, so Equip can assign the worn index through it as
// well as compare with it.
int& WornIndex(bool isHat)
{
    DataManager& data = DataManager::Instance();
    return isHat ? data.equippedHatIndex : data.equippedBowIndex;
}

} // namespace

QW_DESCRIBE_RECORD(ClosetManager::ClosetSlotRef)
{
    QW_FIELDS(slotTitleText, itemImage, equipAbilityText, collectAbilityText, purchaseButton, purchasePriceText,
              purchaseButtonText, upgradeButton, priceInfoGB, upgradePriceText, upgradeButtonText, equipButtonImage,
              equipButtonText);
    QW_OPTIONAL_FIELDS(shadowImage);
}

void ClosetManager::DescribePanel(TypeInfo& type)
{
    QW_FIELDS(titleText, categoryButtonImage, categoryButtonText, contentLayout, hatSlotRef, bowSlotRef, model,
              modelHat, modelBow, armoryHats, armoryBows);
    QW_OPERATIONS(InitClosetPanel, InitMainText, ChangeCategory, ResetHatSlots, ResetBowSlots, PurchaseHat, PurchaseBow,
                  UpgradeHat, UpgradeBow, EquipHat, EquipBow, ApplyHatImageToUnit, ApplyBowImageToUnit);
}

void ClosetManager::InitClosetPanel()
{
    InitMainText();
    // Hats are the page shown first. ChangeCategory also plays the click sound, so initialising
    // the panel is audible.
    ChangeCategory(Hats);
    ResetHatSlots();
    ResetBowSlots();
}

void ClosetManager::InitMainText()
{
    titleText->text = Tr(LobbyText::Closet);
    categoryButtonText[Hats]->text = Tr(GeneralText::Hats);
    categoryButtonText[Bows]->text = Tr(GeneralText::Bows);
}

void ClosetManager::ChangeCategory(int contentIndex)
{
    SoundManager::Instance().ClickSound();
    // Visits both categories, so showing one page hides the other in the same pass.
    for (const int category : {Hats, Bows})
        ShowTabPage(*categoryButtonImage[category], *contentLayout[category], category == contentIndex);
}

void ClosetManager::DrawCards(bool isHat)
{
    // The count comes from the cards, and DrawCard uses the same index unchecked on the catalogue
    // and the wardrobe, so both need an entry for each card.
    for (int index = 0; index < std::ssize(Cards(isHat)); ++index)
        DrawCard(isHat, index);
}

void ClosetManager::DrawCard(bool isHat, int index)
{
    const ClosetSlotRef& card = Cards(isHat)[index];
    const ClosetInfo& info = Catalogue(isHat)[index];
    // A copy, bound in the order of the entry's members. A later change to the wardrobe shows only
    // after another draw.
    const auto [owned, level] = Wardrobe(isHat)[index];
    const UIReference& look = *UIReference::instance;

    card.slotTitleText->text = Tr(info.titleKey) + (owned ? fmt::format("  Lv.{}", level) : "");
    card.itemImage->ShowAtNativeSize(info.mainSprite);
    if (card.shadowImage)
        card.shadowImage->ShowAtNativeSize(info.mainSprite);
    // The second argument selects the ability: true for the one from wearing the costume, false
    // for the one from owning it.
    card.equipAbilityText->text = Tr(info.equipStatDescKey, CalculateClosetAbility(isHat, true, index, true));
    card.collectAbilityText->text = Tr(info.collectStatDescKey, CalculateClosetAbility(isHat, false, index, true));

    card.purchaseButton->SetActive(!owned);
    card.purchaseButtonText->text = Tr(GeneralText::Buy);
    card.purchasePriceText->text = FormatWhole(info.buyPrice);

    // At level 10 of 10 this is false: the button takes its disabled look and the price
    // disappears, but the button stays active, so Upgrade checks the level itself.
    const bool upgradable = level < info.maxLevel;
    card.upgradeButton->SetActive(owned);
    card.upgradeButton->Require<Image>().sprite = upgradable ? look.Btn_Upgrade_Crystal : look.Btn_Upgrade_Disabled;
    card.upgradeButtonText->text = Tr(upgradable ? GeneralText::Upgrade : GeneralText::MaxLevel);
    card.priceInfoGB->SetActive(upgradable);
    // The same calculation as in Upgrade, so the price shown is the price charged.
    card.upgradePriceText->text =
        FormatWhole(CalculateUpgradePrice(info.upgradeInitPrice, info.upgradeIncreasePrice, level));

    const bool worn = WornIndex(isHat) == index;
    // Three cases: owned but not worn offers Equip, worn reads Equipped with the disabled look,
    // and not owned shows a dash.
    card.equipButtonImage->sprite = owned && !worn ? look.Btn_Equip : look.Btn_Basic_Disabled;
    card.equipButtonText->text = owned ? Tr(worn ? GeneralText::Equipped : GeneralText::Equip) : "-";
}

void ClosetManager::Purchase(bool isHat, int index)
{
    // The checked at comes first, so an index outside the catalogue throws before any ruby is
    // spent.
    const int price = Catalogue(isHat).at(index).buyPrice;
    auto& costume = Wardrobe(isHat)[index];
    if (DataManager::Instance().currentRuby >= static_cast<float>(price) && !costume.collected) {
        mainManager->PayRuby(price);
        costume.collected = true;
        // Buying also raises the level by one, so a costume stored at level 0 starts at level 1.
        GainLevel(isHat, index);
    } else {
        RefusePurchase(*mainManager);
    }
    RefreshAfterPurchase(isHat);
}

void ClosetManager::Upgrade(bool isHat, int index)
{
    const ClosetInfo& info = Catalogue(isHat).at(index);
    // A copy of the level before the upgrade; the price is based on it, not on the level being
    // bought.
    const int level = Wardrobe(isHat)[index].level;
    const auto price =
        static_cast<float>(CalculateUpgradePrice(info.upgradeInitPrice, info.upgradeIncreasePrice, level));
    float& crystal = DataManager::Instance().currentCrystal;
    // The cap is tested before the wallet, so a costume at its maximum gives the error sound
    // rather than the resource popup. Below the cap, holding exactly the price is enough and
    // leaves 0 crystal.
    if (level >= info.maxLevel) {
        SoundManager::Instance().ErrorSound();
        Log::Diagnostic("Not enough resource");
    } else if (crystal >= price) {
        crystal -= price;
        GainLevel(isHat, index);
    } else {
        RefusePurchase(*mainManager);
    }
    RefreshAfterPurchase(isHat);
}

// The shared last step of a successful purchase or upgrade. It charges nothing, so the caller must
// have taken the price already.
void ClosetManager::GainLevel(bool isHat, int index)
{
    SoundManager::Instance().BuySound();
    ++Wardrobe(isHat)[index].level;
    Celebrate(Cards(isHat)[index].itemImage->Object());
}

// Runs after refusals too; the cards are then redrawn from unchanged data.
void ClosetManager::RefreshAfterPurchase(bool isHat)
{
    mainManager->ResetLobbyResourceText();
    DrawCards(isHat);
    ApplyCostumeAbility();
    gameManager->SetPlayerInfo();
}

// The archers' stats follow at the next battle's start.
void ClosetManager::Equip(bool isHat, int index)
{
    if (!Wardrobe(isHat).at(index).collected || WornIndex(isHat) == index) {
        SoundManager::Instance().ErrorSound();
        return;
    }
    SoundManager::Instance().ClickSound();
    // Must precede the calls below, since DrawCard and Dress both read the worn index. All cards
    // are redrawn because two change: the one taken off and the one put on.
    WornIndex(isHat) = index;
    DrawCards(isHat);
    ApplyCostumeAbility();
    Dress(isHat);
    Celebrate(*model);
}

// Puts the worn costume's sprite on the archers in battle, the armory figures and the closet's
// model, so the three stay alike. A worn index outside the catalogue makes at throw before any
// sprite is touched.
void ClosetManager::Dress(bool isHat)
{
    const Sprite picture = Catalogue(isHat).at(WornIndex(isHat)).mainSprite;
    for (const PlayerArrowInfo& archer : gameManager->playerArrowInfo)
        (isHat ? archer.hatSprite : archer.bowSprite)->sprite = picture;
    for (SpriteRenderer* figure : isHat ? armoryHats : armoryBows)
        figure->sprite = picture;
    (isHat ? modelHat : modelBow)->sprite = picture;
}

} // namespace qw
