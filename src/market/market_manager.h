#pragma once

#include "market/goods.h"
#include "platform/content/template.h"
#include "platform/scene/component.h"

#include <optional>
#include <span>

namespace qw {

class Button;
class DailyPackSlot;
class Image;
class MainManager;
class RuneItemSlot;
class Text;

/// The market: five packs, three shelves of fixed goods, and a black market whose goods change each day. It draws them,
/// takes their price in coupons, rubies or a universal coin, grants them, and keeps their purchase limits.
class MarketManager : public Component {
    QW_COMPONENT(MarketManager, Component)

    using MarketMenu = qw::MarketMenu;
    using PriceUnit = qw::PriceUnit;
    using PurchaseLimitTerm = qw::PurchaseLimitTerm;
    using PackItemInfo = qw::PackItemInfo;
    using GeneralSlotInfo = qw::GeneralSlotInfo;
    using PackInfo = qw::PackInfo;
    using Objects = std::vector<Handle<SceneObject>>;
    using Images = std::vector<Handle<Image>>;
    using Texts = std::vector<Handle<Text>>;

    /// The card of one slot.
    struct GeneralSlotRef {
        QW_RECORD(GeneralSlotRef)

        Handle<Text> titleText;
        Handle<Image> mainImage;
        Handle<Text> purchaseLimitText;
        Handle<SceneObject> countTextBG;
        Handle<Text> countText;
        Handle<SceneObject> hotIcon;
        Handle<Text> hotIconText;
        Handle<Image> priceUnitImage;
        Handle<Text> priceText;
        /// Only the black market's cards have one.
        Handle<RuneItemSlot> runeItem;
    };

    /// One throne level's row of the newcomer pack.
    struct FreshmeatPackRewardRef {
        QW_RECORD(FreshmeatPackRewardRef)

        Handle<Button> button;
        Handle<Text> titleText;
        Handle<Image> itemImage;
        Handle<Text> itemInfoText;
        Handle<SceneObject> getCompleteGB;
        Handle<Text> getCompleteText;
        Objects blockImage;
    };

    enum Pack : int { DailyArcherPack, DailyRubyPack, StarterPack, LegendPack, FreshmeatPack, PackCount };

    static constexpr int kMenuCount = 5;
    /// The consumables begin with the video slots and end with the in-house ones.
    static constexpr int kAdvertSlotCount = 2, kFirstInhouseSlot = 13, kInhouseSlotCount = 3;
    static constexpr int kBlackmarketSlotCount = 6;

    // The menus, their cards and the purchase popup: market_manager.cpp

    Handle<MainManager> mainManager;
    Handle<Text> backButtonText, market_goldText, market_rubyText;
    std::array<Handle<SceneObject>, kMenuCount> menuGB;
    std::array<Handle<Image>, kMenuCount> leftMenuButtonImage;
    std::array<Handle<Text>, kMenuCount> leftMenuButtonText;
    std::array<TextKey, kMenuCount> leftMenuButtonTextID;
    MarketMenu currentMarketMenu = MarketMenu::Package;
    std::vector<GeneralSlotRef> bundleSlotRef, rubyshopSlotRef, consumableSlotRef, blackmarketSlotRef;
    std::vector<GeneralSlotInfo> bundleSlotInfo, rubyshopSlotInfo, consumableSlotInfo, blackmarketSlotInfo;
    /// In-house, ruby, video, cash.
    std::array<Sprite, 4> priceUnitSprite;

    Handle<SceneObject> generalPopup, generalPopupRectTransform;
    Vec2 generalPopupBackMiniSize{995, 800}, generalPopupBackBigSize{995, 1050};
    Handle<Text> generalPopupTitleText;
    Handle<Image> generalPopupItemImage;
    Handle<RuneItemSlot> generalPopupRuneImage;
    Objects generalPopupSlotGB;
    Images generalPopupSlotImage;
    Texts generalPopupSlotText;
    Handle<SceneObject> generalPopupRuneItemGB, generalPopupArrowItemGB;
    Handle<Text> generalPopupCancelButtonText;
    Handle<Button> generalPopupPurchaseButton;
    Handle<Image> generalPopupPriceButtonResourceUnitImage;
    Handle<Text> generalPopupPriceButtonText;

    /// Opens on the ruby shop.
    void InitMarketPanel();
    void SetMarketText();
    void ChangeMenu(int menu);
    void ResetResourceText();
    void SetGeneralSlotText(std::span<const GeneralSlotRef> cards, std::span<const GeneralSlotInfo> goods,
                            std::span<const int> bought);
    void ClickGeneralSlot(int slot);
    void SetGeneralPopup(const GeneralSlotInfo& goods, int slot);
    void GeneralPopupPurchaseButtonSetting(bool on);
    void CloseGeneralPopup();

    void Validate() const override;
    void OnCreate() override;
    void OnStart() override;

    // Paying and granting: purchases.cpp

    Handle<SceneObject> kexoPopup;
    Handle<Text> exchangePriceText;
    std::array<std::string, kInhouseSlotCount> inhouseLinks;
    int advertSlotIndex = 0;

    /// In coupons.
    static int KexoGetPurchaseCost(const std::string& titleKey);
    /// It is the popup's button that keeps to the purchase limit.
    void PurchaseMarketItem(const GeneralSlotInfo& goods, int slot);
    void ShowAdvert(int slot);
    void SuccessWatchAdvert();
    void LinkInhouse(int slot);
    Routine DelayedSuccessPurchaseMarketItem(MarketMenu menu, int slot);
    /// Grants what has been paid for. It does not save.
    void SuccessPurchaseMarketItem(MarketMenu menu, int slot);
    void KexoGetMoreUniversalCoin();
    void CloseKexoPopup();

    // Today's goods and the purchase limits: black_market.cpp

    /// For the clock, when a day, a week or a month begins.
    void BeginTerm(PurchaseLimitTerm term);
    /// Each price is multiplied by one more than the times that its slot was bought today.
    void SetBlackmarketSlotInfo();
    static void SetBlackmarketBasicSlotInfo(GeneralSlotInfo& goods);
    static std::string ReturnArrowPrice(int tier);
    static std::string ReturnRunePrice(int tier);
    /// The period is a `PurchaseLimitTerm`.
    void ResetPurchasedCount(int period);

    // The packs: packs.cpp

    std::array<Handle<Text>, PackCount> packTopButtonText;
    /// Each pack's title, which also names its price in coupons.
    std::array<TextKey, PackCount> packTopButtonTextID;
    std::array<Handle<Image>, PackCount> packTopButtonImage;
    Handle<Text> packTitleText, packLimitPurchaseText, packDescTitleText, packDescInfoText;
    Handle<Image> packMainImage;
    Objects packRewardGB;
    Images packRewardImage;
    Texts packRewardText;
    Handle<SceneObject> generalPackRewardListGB, freshmeatPackRewardListGB, rewardSlotBackRect;
    Handle<Button> calenderButton;
    Handle<SceneObject> calenderButtonIndicator;
    Handle<Button> purchaseButton;
    Handle<Text> purchaseButtonText;
    Handle<Image> purchaseButtonImage;
    Handle<SceneObject> purchaseButtonCoupon;
    Handle<SceneObject> dailypackPopup, dailyPackPopupGridlayout;
    Handle<Text> dailyPackPopupTitleText;
    Template dailyPackSlotTemplate;
    std::vector<Handle<DailyPackSlot>> dailyPackSlotList;
    std::vector<FreshmeatPackRewardRef> freshmeatPackRewardRef;
    PackInfo dailyArcherPackInfo, dailyRubyPackInfo, starterPackInfo, legendPackInfo, freshmeatPackInfo;

    void ChangePackage(int pack);
    void SetGeneralPack(int pack);
    void SetFreshmeatPack();
    void SetPackRewardList(const PackInfo& pack, const Objects& rows, const Images& pictures, const Texts& labels);
    void TryInappPurchase(int menu, int pack);
    void SuccessPurchasePack(int pack);
    void OpenDailyPackPopup(int pack);
    void SetDailyPackPopup(int pack);
    /// The days that the play clock has begun since the purchase.
    static int CalculateDailyPackPassedDay(int pack);
    /// The play clock has started over, `seconds` lower: the daily packs' purchase times go back with it.
    void FollowPlayClockWrap(float seconds);
    void GetDailyReward(int pack, int day);
    void CloseDailyPackPopup();
    void SetFreshmeatPackRewardList();
    void GetFreshmeatReward(int row);

private:
    /// One menu's cards, goods and part of the player record.
    struct Shelf {
        std::span<const GeneralSlotRef> cards;
        std::span<const GeneralSlotInfo> goods;
        std::span<int> bought;
    };

    static constexpr std::array kFixedMenus{MarketMenu::Bundle, MarketMenu::Rubyshop, MarketMenu::Consumable};

    // market_manager.cpp
    /// The packs' menu has an empty one.
    Shelf ShelfOf(MarketMenu menu) const;
    void DrawShelf(MarketMenu menu);
    void DrawPrice(const GeneralSlotInfo& goods, Image& icon, Text& label) const;
    void DrawItems(const PackItemInfo& items, const Objects& rows, const Images& pictures, const Texts& labels);
    void DrawItem(int itemID, int amount, Image& picture, Text& label) const;
    static void SwitchPurchaseButton(Button& button, Image& image, bool on);

    // purchases.cpp
    static void DescribePurchases(TypeInfo& type);
    void BuyWithCoupons(const GeneralSlotInfo& goods, int slot);
    void BuyWithRubies(const GeneralSlotInfo& goods, int slot);
    void BuyWithCoin(int slot);
    /// These two tell the player why not.
    bool CheckRoomFor(StageRewardType reward);
    bool TryPayRubies(int price);
    static bool CanPay(const GeneralSlotInfo& goods);
    static void TintPrice(const GeneralSlotInfo& goods, Text& label);
    /// Every price in sight, after the wallet has changed.
    void TintPrices();
    void AnnouncePurchase();
    void Grant(const PackItemInfo& items);

    // black_market.cpp
    static void DescribeBlackMarket(TypeInfo& type);

    // packs.cpp
    static void DescribePacks(TypeInfo& type);
    void ValidatePacks() const;
    const PackInfo& InfoOf(int pack) const;
    int PriceOf(int pack) const;
    void ShowPack(int pack);
    void DrawPackOffer(int pack);
    void TintPackPrice();
    /// The buttons of the open calendar, if there is one.
    void DrawDueDays();

    /// What the purchase popup shows, if it was ever filled.
    std::optional<GeneralSlotInfo> popupGoods_;
    int shownPack_ = DailyArcherPack;
    int calendarPack_ = DailyArcherPack;
};

} // namespace qw
