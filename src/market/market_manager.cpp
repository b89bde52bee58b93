/*
 * Draws the market's menus and the purchase popup, and checks the goods on its fixed shelves.
 * ChangeMenu records the open menu, ShelfOf pairs that menu's cards with its goods and purchase
 * counts, and SetGeneralSlotText draws them. The slot number is the key throughout: the same index
 * picks the card, the offer and the count. A click on a card reads the recorded menu again to find
 * its offer, and SetGeneralPopup hangs the purchase on the popup's button. ResetResourceText has
 * to follow a change to the wallet, since the totals and price colours are not refreshed by
 * themselves.
 */
#include "market/market_manager.h"

#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "facilities/facility_widgets.h"
#include "lobby/arrow_item_slot.h"
#include "lobby/common_item_slot.h"
#include "lobby/main_manager.h"
#include "lobby/rune_item_slot.h"
#include "platform/content/describe.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/translation.h"
#include "tables/ui_reference.h"
#include "tables/validation.h"

#include <cmath>

namespace qw {
namespace {

// Indexes priceUnitSprite, so the order has to stay that of its sprites. DrawPrice maps each
// PriceUnit to an icon by name, so the two enums may differ in order.
enum PriceIcon { kInhouseIcon, kRubyIcon, kAdvertIcon, kCashIcon };

// Where a card's picture goes when a count is shown with it. Without a count it goes back to zero.
constexpr Vec2 kPictureAboveCount{0, 20};
// Inclusive: three items still fit the small popup, and a fourth brings the big one.
constexpr size_t kItemsInSmallPopup = 3;
/// By `PurchaseLimitTerm`.
constexpr std::array kTermNames{MarketText::Daily, MarketText::Weekly, MarketText::Monthly, MarketText::Eternal};

// Shows either the plain picture or the rune card, and hides the other, because the same widgets
// are filled again with different goods. A null runeCard is allowed, for cards that have none.
void DrawPicture(const GeneralSlotInfo& goods, Image& picture, RuneItemSlot* runeCard)
{
    const bool isRune = goods.rewardType == StageRewardType::Rune;
    picture.SetActive(!isRune);
    if (!isRune)
        picture.ShowAtNativeSize(goods.mainSprite);
    if (!runeCard)
        return;
    runeCard->SetActive(isRune);
    if (isRune)
        runeCard->Show(goods.rune.runeType, goods.rune.runePerkID, goods.rune.runeTier);
}

/// Refuses goods that would be paid for and never delivered.
void ValidateGoods(const GeneralSlotInfo& goods, MarketMenu menu, int slot)
{
    Expect(goods.rewardType == StageRewardType::Item, "items, as only the black market sells arrows and runestones");
    Expect(!goods.purchaseLimitActivate || goods.purchaseLimitMaxCount > 0, "a limit above 0");
    switch (goods.priceUnit) {
    case PriceUnit::Cash: Expect(menu != MarketMenu::Consumable, "no cash price among the consumables"); break;
    // Text that is not a number becomes -1 and so fails the same test as a negative price. A price
    // of 0 passes.
    case PriceUnit::Ruby: Expect(ParseInt(goods.priceString).value_or(-1) >= 0, "a whole number of rubies"); break;
    case PriceUnit::Advert:
        // Slots 0 and 1 pass. The case then falls through, as a video price is also a text key
        // that DrawPrice translates.
        Expect(slot < MarketManager::kAdvertSlotCount, "a video price in the first two slots only");
        [[fallthrough]];
    case PriceUnit::Inhouse: Expect(CSVReader::Find(goods.priceString) != nullptr, "a text key as the price"); break;
    }
}

} // namespace

QW_DESCRIBE_RECORD(MarketManager::GeneralSlotRef)
{
    QW_FIELDS(titleText, mainImage, purchaseLimitText, countTextBG, countText, hotIcon, hotIconText, priceUnitImage,
              priceText);
    QW_OPTIONAL_FIELDS(runeItem);
}

QW_DESCRIBE(MarketManager)
{
    QW_FIELDS(backButtonText, market_goldText, market_rubyText, menuGB, leftMenuButtonImage, leftMenuButtonText,
              leftMenuButtonTextID, priceUnitSprite);
    QW_FIELDS(bundleSlotRef, rubyshopSlotRef, consumableSlotRef, blackmarketSlotRef, bundleSlotInfo, rubyshopSlotInfo,
              consumableSlotInfo);
    QW_FIELDS(generalPopup, generalPopupRectTransform, generalPopupBackMiniSize, generalPopupBackBigSize,
              generalPopupTitleText, generalPopupItemImage, generalPopupRuneImage, generalPopupSlotGB,
              generalPopupSlotImage, generalPopupSlotText);
    QW_FIELDS(generalPopupRuneItemGB, generalPopupArrowItemGB, generalPopupCancelButtonText, generalPopupPurchaseButton,
              generalPopupPriceButtonResourceUnitImage, generalPopupPriceButtonText);
    // The black market's goods count as state because SetBlackmarketSlotInfo fills them while the
    // game runs. The goods of the other three shelves are among the fields above.
    QW_STATE(currentMarketMenu, blackmarketSlotInfo);
    QW_OPERATIONS(InitMarketPanel, SetMarketText, ChangeMenu, ResetResourceText, ClickGeneralSlot,
                  GeneralPopupPurchaseButtonSetting, CloseGeneralPopup);
    DescribePurchases(type);
    DescribeBlackMarket(type);
    DescribePacks(type);
}

// Checks what the drawing code takes for granted. The lists are indexed side by side without
// bounds checks, so a list of the wrong length has to be caught here.
void MarketManager::Validate() const
{
    // DrawItems uses one row number for the objects, the pictures and the texts, so all three
    // lists need the same length.
    const size_t popupRows = generalPopupSlotGB.size();
    Expect(generalPopupSlotImage.size() == popupRows && generalPopupSlotText.size() == popupRows,
           "a picture and a text for each of the popup's rows");

    const auto validateShelf = [&](std::string_view table, MarketMenu menu, const auto& cards, const auto& shelf,
                                   const auto& bought) {
        Expect(cards.size() == shelf.size() && bought.size() == shelf.size(),
               fmt::format("a card and a count in the player record for each row of {}", table));
        ValidateRows(table, shelf, [&](const GeneralSlotInfo& goods, int slot) {
            ValidateGoods(goods, menu, slot);
            // DrawItems stops at the last row, so an item beyond the popup's rows would be sold
            // without being shown.
            goods.packItemInfo.ExpectToFit(popupRows);
        });
    };
    const DataManager& data = FindComponent<DataManager>();
    validateShelf("bundleSlotInfo", MarketMenu::Bundle, bundleSlotRef, bundleSlotInfo, data.bundlePurchasedCount);
    validateShelf("rubyshopSlotInfo", MarketMenu::Rubyshop, rubyshopSlotRef, rubyshopSlotInfo,
                  data.rubyshopPurchasedCount);
    validateShelf("consumableSlotInfo", MarketMenu::Consumable, consumableSlotRef, consumableSlotInfo,
                  data.consumablePurchasedCount);
    // Only the cards and the counts are checked, as the goods are made at run time. The counts may
    // be more than six, since drawing goes by the cards.
    Expect(std::ssize(blackmarketSlotRef) == kBlackmarketSlotCount &&
               std::ssize(data.blackmarketPurchasedCount) >= kBlackmarketSlotCount,
           "six cards and six counts for the black market");
    ValidatePacks();
}

void MarketManager::OnCreate()
{
    // Needed before SetMarketText runs: the pack page that it opens draws its items through
    // mainManager.
    mainManager = &FindComponent<MainManager>();
}

void MarketManager::OnStart()
{
    SetMarketText();
}

// Fills the texts that do not depend on the open menu, then puts the pack page back on its first
// pack, whichever was shown before.
void MarketManager::SetMarketText()
{
    for (int menu = 0; menu < kMenuCount; ++menu)
        leftMenuButtonText[menu]->text = Tr(leftMenuButtonTextID[menu]);
    for (int pack = 0; pack < PackCount; ++pack)
        packTopButtonText[pack]->text = Tr(packTopButtonTextID[pack]);
    backButtonText->text = Tr(LobbyText::Market);
    // ShowPack and not ChangePackage, which would play a click that nobody made.
    ShowPack(DailyArcherPack);
}

void MarketManager::InitMarketPanel()
{
    ChangeMenu(Index(MarketMenu::Rubyshop));
    ResetResourceText();
}

// Switches the tabs and redraws the chosen shelf. A number that is no menu is ignored before the
// sound plays or anything changes.
void MarketManager::ChangeMenu(int menu)
{
    if (!IsIndex(menu, kMenuCount))
        return;
    SoundManager::Instance().ClickSound();
    for (int page = 0; page < kMenuCount; ++page)
        ShowTabPage(*leftMenuButtonImage[page], *menuGB[page], page == menu);
    // ClickGeneralSlot and SetGeneralPopup get only a slot number and rely on this to know whose
    // slot it is.
    currentMarketMenu = MarketMenu(menu);
    // Before DrawShelf, which takes a span over these goods: refilling them afterwards would leave
    // old offers on the cards and could leave the span dangling.
    if (currentMarketMenu == MarketMenu::Blackmarket)
        SetBlackmarketSlotInfo();
    // The packs' menu has an empty shelf, so this draws nothing for it.
    DrawShelf(currentMarketMenu);
}

// Rounds down, so that the player never sees more than is there: 99.9 rubies show as 99, not 100.
void MarketManager::ResetResourceText()
{
    const DataManager& data = DataManager::Instance();
    market_goldText->text = FormatWhole(std::floor(data.currentGold));
    market_rubyText->text = FormatWhole(std::floor(data.currentRuby));
    TintPrices();
}

// The spans borrow from this component and from the player record, so use a shelf at once and do
// not keep it while the goods may be replaced. The counts can be written through it even though
// the method is const.
MarketManager::Shelf MarketManager::ShelfOf(MarketMenu menu) const
{
    DataManager& data = DataManager::Instance();
    switch (menu) {
    case MarketMenu::Bundle: return {bundleSlotRef, bundleSlotInfo, data.bundlePurchasedCount};
    case MarketMenu::Rubyshop: return {rubyshopSlotRef, rubyshopSlotInfo, data.rubyshopPurchasedCount};
    case MarketMenu::Consumable: return {consumableSlotRef, consumableSlotInfo, data.consumablePurchasedCount};
    case MarketMenu::Blackmarket: return {blackmarketSlotRef, blackmarketSlotInfo, data.blackmarketPurchasedCount};
    default: return {};
    }
}

void MarketManager::DrawShelf(MarketMenu menu)
{
    const Shelf shelf = ShelfOf(menu);
    SetGeneralSlotText(shelf.cards, shelf.goods, shelf.bought);
}

// The loop goes by the cards, so goods and bought must each have at least as many entries.
void MarketManager::SetGeneralSlotText(std::span<const GeneralSlotRef> cards, std::span<const GeneralSlotInfo> goods,
                                       std::span<const int> bought)
{
    for (size_t slot = 0; slot < cards.size(); ++slot) {
        const GeneralSlotRef& card = cards[slot];
        const GeneralSlotInfo& offer = goods[slot];
        card.titleText->text = Tr(offer.titleString);
        DrawPicture(offer, *card.mainImage, card.runeItem);

        card.purchaseLimitText->SetEnabled(offer.purchaseLimitActivate);
        // The term's name stands above the count: 2 bought out of 5 gives "2/5" on the second
        // line. The text is filled in even when the limit is off and the label is disabled.
        card.purchaseLimitText->text = fmt::format("{}\n{}/{}", Tr(kTermNames[Index(offer.purchaseLimitTerm)]),
                                                   bought[slot], offer.purchaseLimitMaxCount);
        // Set in both cases, as a card that showed a count before may now hold goods without one.
        card.mainImage->Object().SetLocalPosition(offer.itemCountActivate ? kPictureAboveCount : Vec2{0});
        card.countTextBG->SetActive(offer.itemCountActivate);
        card.countText->text = fmt::format("x{}", offer.itemCount);
        card.hotIcon->SetActive(offer.hotIconActivate);
        card.hotIconText->text = offer.hotIconString;
        DrawPrice(offer, *card.priceUnitImage, *card.priceText);
    }
}

// What priceString holds depends on the unit: the number itself for rubies, a text key for a video
// or in-house price. A cash price does not use it and is looked up by the title's key, in coupons.
void MarketManager::DrawPrice(const GeneralSlotInfo& goods, Image& icon, Text& label) const
{
    TintPrice(goods, label);
    const auto show = [&](PriceIcon unit, std::string price) {
        icon.sprite = priceUnitSprite[unit];
        label.text = std::move(price);
    };
    switch (goods.priceUnit) {
    case PriceUnit::Cash: return show(kCashIcon, std::to_string(KexoGetPurchaseCost(goods.titleString.name)));
    case PriceUnit::Ruby: return show(kRubyIcon, goods.priceString);
    case PriceUnit::Advert: return show(kAdvertIcon, Tr(goods.priceString));
    case PriceUnit::Inhouse: return show(kInhouseIcon, Tr(goods.priceString));
    }
}

void MarketManager::DrawItem(int itemID, int amount, Image& picture, Text& label) const
{
    const ItemInfo& item = mainManager->itemInfo[itemID];
    picture.ShowAtNativeSize(item.sprite);
    label.text = fmt::format("{} x{}", Tr(item.titleID), amount);
}

// Fills one row per item and hides the rest, so an empty PackItemInfo clears the whole list. The
// popup and the pack page both use it.
void MarketManager::DrawItems(const PackItemInfo& items, const Objects& rows, const Images& pictures,
                              const Texts& labels)
{
    for (size_t row = 0; row < rows.size(); ++row) {
        const bool used = row < items.itemIndex.size();
        rows[row]->SetActive(used);
        if (!used)
            continue;
        DrawItem(items.itemIndex[row], items.itemAmount[row], *pictures[row], *labels[row]);
        auto& slot = rows[row]->Require<CommonItemSlot>();
        // Rows are used again for other goods. Without this, a tap would also open the
        // descriptions of the items shown there earlier.
        slot.RemoveAllListenersTrigger();
        mainManager->AddOpenItemDescEvent(slot, items.itemIndex[row]);
    }
}

void MarketManager::ClickGeneralSlot(int slot)
{
    SoundManager::Instance().ClickSound();
    generalPopup->SetActive(true);
    if (const Shelf shelf = ShelfOf(currentMarketMenu); IsIndex(slot, std::ssize(shelf.goods)))
        SetGeneralPopup(shelf.goods[slot], slot);
}

void MarketManager::SetGeneralPopup(const GeneralSlotInfo& goods, int slot)
{
    const bool small = goods.packItemInfo.itemIndex.size() <= kItemsInSmallPopup;
    generalPopupRectTransform->SetSize(small ? generalPopupBackMiniSize : generalPopupBackBigSize);
    generalPopupTitleText->text = Tr(goods.titleString);
    DrawPicture(goods, *generalPopupItemImage, generalPopupRuneImage);

    const StageRewardType reward = goods.rewardType;
    // Arrows and runes pass an empty list, which hides the item rows left from the goods shown
    // before.
    DrawItems(reward == StageRewardType::Item ? goods.packItemInfo : PackItemInfo{}, generalPopupSlotGB,
              generalPopupSlotImage, generalPopupSlotText);
    generalPopupArrowItemGB->SetActive(reward == StageRewardType::Arrow);
    generalPopupRuneItemGB->SetActive(reward == StageRewardType::Rune);
    if (reward == StageRewardType::Arrow)
        generalPopupArrowItemGB->Require<ArrowItemSlot>().Show(goods.rewardArrowID);
    if (const Rune& rune = goods.rune; reward == StageRewardType::Rune)
        generalPopupRuneItemGB->Require<RuneItemSlot>().Show(rune.runeType, rune.runePerkID, rune.runeTier);

    generalPopupCancelButtonText->text = Tr(GeneralText::Cancel);
    // CloseGeneralPopup leaves this set, so it tells what the popup was last filled with, not
    // whether it is open.
    popupGoods_ = goods;
    DrawPrice(goods, *generalPopupPriceButtonResourceUnitImage, *generalPopupPriceButtonText);
    // Reads the count as it is now, so the button is switched off as soon as a sold-out offer is
    // opened.
    if (const Shelf shelf = ShelfOf(currentMarketMenu); IsIndex(slot, std::ssize(shelf.bought)))
        GeneralPopupPurchaseButtonSetting(!goods.IsSoldOut(shelf.bought[slot]));
    // A copy, as the black market replaces its goods while they are being bought.
    generalPopupPurchaseButton->onClick.SetListener([this, goods, slot] { PurchaseMarketItem(goods, slot); });
}

void MarketManager::GeneralPopupPurchaseButtonSetting(bool on)
{
    SwitchPurchaseButton(*generalPopupPurchaseButton, generalPopupPurchaseButton->Require<Image>(), on);
}

// Changes the look and the behaviour together, so that a disabled button cannot look enabled. The
// pack page uses it too.
void MarketManager::SwitchPurchaseButton(Button& button, Image& image, bool on)
{
    button.interactable = on;
    image.sprite = on ? UIReference::instance->Btn_Basic : UIReference::instance->Btn_Basic_Disabled;
}

void MarketManager::CloseGeneralPopup()
{
    SoundManager::Instance().ClickSound();
    generalPopup->SetActive(false);
}

} // namespace qw
