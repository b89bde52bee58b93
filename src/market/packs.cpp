/*
 * Sells the five packs and hands out what is in them. ShowPack picks the page, DrawPackOffer ties
 * the button to TryInappPurchase, and SuccessPurchasePack records the sale. Delivery then takes
 * one of three ways: the starter and legend packs are granted at once, the daily packs day by day
 * through a calendar that runs on the play clock, and the newcomer pack row by row as the throne
 * rises. Counts, purchase times and claimed flags live in the player record, so each page is
 * redrawn from there after a change.
 */
#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "core/time_manager.h"
#include "edition/kexo_store.h"
#include "facilities/throne_manager.h"
#include "lobby/common_item_slot.h"
#include "lobby/main_manager.h"
#include "market/daily_pack_slot.h"
#include "market/iap_manager.h"
#include "market/market_manager.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "tables/translation.h"
#include "tables/ui_reference.h"
#include "tables/validation.h"

namespace qw {
namespace {

constexpr Vec2 kOneItemFrame{250, 280}, kSixItemFrame{637.7f, 492.7f};
// The whole days in one turn of the play clock, and so the longest calendar that ValidatePacks
// lets through.
constexpr int kDaysPerWrap = ToInt(TimeManager::kClockWrap / TimeManager::kDay);
/// Where a purchase stops following the clock back: a whole turn before it, when every day of a calendar is due.
constexpr float kLongestAgo = -TimeManager::kClockWrap;

// Returns a reference so that a sale can raise the count in place. The list follows the order of
// Pack, and a number outside it throws instead of reaching another field.
int& TimesBought(int pack)
{
    DataManager& data = DataManager::Instance();
    const std::array counts{&data.dailyArcherPackPurchasedCount, &data.dailyRubyPackPurchasedCount,
                            &data.starterPackPurchasedCount, &data.legendPackPurchasedCount,
                            &data.freshmeatPackPurchasedCount};
    return *counts.at(pack);
}

bool HasCalendar(int pack)
{
    return pack == MarketManager::DailyArcherPack || pack == MarketManager::DailyRubyPack;
}

// Takes every pack but the archer one for the ruby pack, so callers make sure first that the pack
// has a calendar.
float& PurchaseTime(int dailyPack)
{
    DataManager& data = DataManager::Instance();
    return dailyPack == MarketManager::DailyArcherPack ? data.dailyArcherPackPurchasedInitTime
                                                       : data.dailyRubyPackPurchasedInitTime;
}

// The record is a parameter because ValidatePacks looks in the DataManager that it finds with
// FindComponent, while the game code passes the running instance.
Flags& ClaimedDays(PlayerRecord& data, int dailyPack)
{
    return dailyPack == MarketManager::DailyArcherPack ? data.dailyArcherPackGetReward : data.dailyRubyPackGetReward;
}

} // namespace

QW_DESCRIBE_RECORD(MarketManager::FreshmeatPackRewardRef)
{
    QW_FIELDS(button, titleText, itemImage, itemInfoText, getCompleteGB, getCompleteText, blockImage);
}

void MarketManager::DescribePacks(TypeInfo& type)
{
    QW_FIELDS(packTopButtonText, packTopButtonTextID, packTopButtonImage, packTitleText, packLimitPurchaseText,
              packDescTitleText, packDescInfoText, packMainImage, packRewardGB, packRewardImage, packRewardText);
    QW_FIELDS(generalPackRewardListGB, freshmeatPackRewardListGB, rewardSlotBackRect, calenderButton,
              calenderButtonIndicator, purchaseButton, purchaseButtonText, purchaseButtonImage, purchaseButtonCoupon);
    QW_FIELDS(dailypackPopup, dailyPackPopupGridlayout, dailyPackPopupTitleText, dailyPackSlotTemplate,
              freshmeatPackRewardRef);
    QW_FIELDS(dailyArcherPackInfo, dailyRubyPackInfo, starterPackInfo, legendPackInfo, freshmeatPackInfo);
    QW_STATE(dailyPackSlotList);
    QW_OPERATIONS(ChangePackage, SetGeneralPack, SetFreshmeatPack, TryInappPurchase, SuccessPurchasePack);
    QW_OPERATIONS(OpenDailyPackPopup, SetDailyPackPopup, CalculateDailyPackPassedDay, GetDailyReward,
                  CloseDailyPackPopup, FollowPlayClockWrap, SetFreshmeatPackRewardList, GetFreshmeatReward);
}

void MarketManager::ValidatePacks() const
{
    DataManager& data = FindComponent<DataManager>();
    Expect(packRewardImage.size() == packRewardGB.size() && packRewardText.size() == packRewardGB.size(),
           "a picture and a text for each row of the pack page");
    // Leaves out the newcomer pack, the last in the enum, whose rows have their own checks below.
    for (int pack = 0; pack < FreshmeatPack; ++pack) {
        const PackInfo& info = InfoOf(pack);
        info.sumOfPackItemInfo.ExpectToFit(packRewardGB.size());
        // The page shows its calendar button by the content's flag, while buying and claiming go
        // by HasCalendar. If they disagreed, a pack could be sold with no way to collect it.
        Expect(info.dailyPack == HasCalendar(pack), "a calendar for the first two packs only");
        if (!info.dailyPack)
            continue;
        Expect(info.maxLimitPurchaseCount == 1, "a daily pack that is sold once, as its claimed days stay claimed");
        // Days are claimed and drawn by the same index into both lists.
        Expect(info.packItemInfo.size() == ClaimedDays(data, pack).size(), "a flag in the player record for each day");
        Expect(std::ssize(info.packItemInfo) <= kDaysPerWrap, "a calendar that the play clock goes once round at most");
        for (const PackItemInfo& day : info.packItemInfo)
            day.ExpectToFit(DailyPackSlot::kItemsPerDay);
    }
    const size_t rows = freshmeatPackRewardRef.size();
    freshmeatPackInfo.sumOfPackItemInfo.ExpectToFit(rows);
    // Exact, because SetFreshmeatPackRewardList reads an item and a flag for each row without
    // checking the index.
    Expect(freshmeatPackInfo.sumOfPackItemInfo.itemIndex.size() == rows && data.freshmeatPackGetReward.size() == rows,
           "an item and a flag in the player record for each row of the newcomer pack");
}

// In the order of Pack, as in TimesBought. A number outside it throws.
const PackInfo& MarketManager::InfoOf(int pack) const
{
    const std::array packs{&dailyArcherPackInfo, &dailyRubyPackInfo, &starterPackInfo, &legendPackInfo,
                           &freshmeatPackInfo};
    return *packs.at(pack);
}

// Packs have no price of their own: the key of the title is what the price is looked up by, so
// changing the key changes the price found.
int MarketManager::PriceOf(int pack) const
{
    return KexoGetPurchaseCost(packTopButtonTextID.at(pack).name);
}

void MarketManager::ChangePackage(int pack)
{
    SoundManager::Instance().ClickSound();
    ShowPack(pack);
}

// The silent part of ChangePackage, also used when the texts are set. The two layouts share the
// title, the description and the purchase button, so one is hidden before the other is filled.
void MarketManager::ShowPack(int pack)
{
    const bool byRank = pack == FreshmeatPack;
    freshmeatPackRewardListGB->SetActive(byRank);
    generalPackRewardListGB->SetActive(!byRank);
    packMainImage->SetActive(!byRank);
    rewardSlotBackRect->SetActive(!byRank);
    if (byRank)
        SetFreshmeatPack();
    else
        SetGeneralPack(pack);

    const UIReference& look = *UIReference::instance;
    for (int tab = 0; tab < PackCount; ++tab)
        packTopButtonImage[tab]->sprite = tab == pack ? look.Btn_BlackSmithTab : look.Btn_BlackSmithTab_Disabled;
}

void MarketManager::SetGeneralPack(int pack)
{
    const PackInfo& info = InfoOf(pack);
    // Goes by the pack and not by the number of items, so a second item in the ruby pack would
    // need a change here.
    rewardSlotBackRect->SetSize(pack == DailyRubyPack ? kOneItemFrame : kSixItemFrame);
    packMainImage->ShowAtNativeSize(info.mainSprite);
    SetPackRewardList(info, packRewardGB, packRewardImage, packRewardText);
    DrawPackOffer(pack);
}

void MarketManager::SetFreshmeatPack()
{
    SetFreshmeatPackRewardList();
    DrawPackOffer(FreshmeatPack);
}

void MarketManager::SetPackRewardList(const PackInfo& pack, const Objects& rows, const Images& pictures,
                                      const Texts& labels)
{
    DrawItems(pack.sumOfPackItemInfo, rows, pictures, labels);
}

// Redraws everything that depends on the purchase count, so it has to run again after each sale.
void MarketManager::DrawPackOffer(int pack)
{
    // Set before the call to TintPackPrice at the end, which takes the price of this pack.
    shownPack_ = pack;
    const PackInfo& info = InfoOf(pack);
    const int bought = TimesBought(pack);
    packTitleText->text = Tr(packTopButtonTextID[pack]);
    packLimitPurchaseText->text = Tr(MarketText::Bought, bought, info.maxLimitPurchaseCount);
    packDescTitleText->text = Tr(info.descTitleID);
    packDescInfoText->text = Tr(info.descInfoID);

    calenderButton->SetActive(info.dailyPack);
    calenderButton->onClick.SetListener([this, pack] { OpenDailyPackPopup(pack); });
    calenderButtonIndicator->SetActive(bought > 0);

    // With a limit of 1, a count of 0 is on sale and a count of 1 is not. The button is then
    // disabled and reads as purchased, without the coupon icon. The newcomer pack keeps showing
    // its price, though its button is disabled as well.
    const bool onSale = bought < info.maxLimitPurchaseCount;
    const bool showsPrice = onSale || pack == FreshmeatPack;
    SwitchPurchaseButton(*purchaseButton, *purchaseButtonImage, onSale);
    purchaseButton->onClick.SetListener([this, pack] { TryInappPurchase(Index(MarketMenu::Package), pack); });
    purchaseButtonCoupon->SetActive(showsPrice);
    purchaseButtonText->text = showsPrice ? std::to_string(PriceOf(pack)) : Tr(GeneralText::Purchased);
    // Last, as it reads whether the button is enabled.
    TintPackPrice();
}

// A pack is refused without a word, so its price shows that it is out of reach.
void MarketManager::TintPackPrice()
{
    // Having exactly the price is enough: at a price of 10, 9 coupons are too few and 10 are not.
    // A sold-out pack has a disabled button and is never marked, whatever the wallet holds.
    const bool outOfReach = purchaseButton->interactable && Kexo::kCoupons.Get() < PriceOf(shownPack_);
    purchaseButtonText->color = UIReference::instance->PriceColor(!outOfReach);
}

// The menu is tested first, so no coupons are spent for another menu, and the purchase goes on
// only if the spending succeeds. Callers keep to the purchase limit, as DrawPackOffer does by
// disabling the button.
void MarketManager::TryInappPurchase(int menu, int pack)
{
    if (MarketMenu(menu) == MarketMenu::Package && Kexo::TrySpend(Kexo::kCoupons, PriceOf(pack)))
        mainManager->iapManager->PurchasePackage(pack);
}

void MarketManager::SuccessPurchasePack(int pack)
{
    AnnouncePurchase();
    DataManager& data = DataManager::Instance();
    // Before the page is redrawn, since the offer, the calendar mark and the newcomer rows all
    // read this count.
    AddSaturating(TimesBought(pack));
    data.adbreak = true;
    if (pack == FreshmeatPack) {
        SetFreshmeatPack();
    } else {
        // A daily pack grants nothing yet: the time stored here is what its days are counted from.
        // The newcomer pack grants nothing here either, and its rows become claimable through the
        // count.
        if (HasCalendar(pack))
            PurchaseTime(pack) = data.sumOfPlayTime;
        else
            Grant(InfoOf(pack).sumOfPackItemInfo);
        SetGeneralPack(pack);
    }
    ResetResourceText();
}

void MarketManager::OpenDailyPackPopup(int pack)
{
    SoundManager::Instance().ClickSound();
    dailypackPopup->SetActive(true);
    SetDailyPackPopup(pack);
}

void MarketManager::SetDailyPackPopup(int pack)
{
    const std::vector<PackItemInfo>& days = InfoOf(pack).packItemInfo;
    // DrawDueDays reads the pack from here, so this comes before that call.
    calendarPack_ = pack;
    dailyPackPopupTitleText->text = Tr(packTopButtonTextID[pack]);
    dailyPackSlotList.clear();

    for (int day = 0; day < std::ssize(days); ++day) {
        auto& row = dailyPackSlotTemplate.Instantiate(dailyPackPopupGridlayout).Require<DailyPackSlot>();
        dailyPackSlotList.push_back(&row);
        row.Object().name = fmt::format("PackDay{}", day);
        // Days count from 0 in the code and from 1 on the screen. The listener below passes on the
        // one from 0.
        row.dayText->text = Tr(GeneralText::DayNumber, day + 1);
        for (size_t i = 0; i < row.commonItemSlot.size(); ++i) {
            const bool used = i < days[day].itemIndex.size();
            row.commonItemSlot[i]->SetActive(used);
            if (used)
                mainManager->FillItemSlot(*row.commonItemSlot[i], days[day].itemIndex[i], days[day].itemAmount[i]);
        }
        row.getButton->onClick.SetListener([this, pack, day] { GetDailyReward(pack, day); });
    }
    // Only after the loop, as it goes through the finished list of rows.
    DrawDueDays();
    dailyPackPopupGridlayout->GetInParents<ScrollView>()->ScrollToStart();
}

void MarketManager::DrawDueDays()
{
    // An unbought pack gets kNone and not 0, since 0 passed days already make the first day due.
    // With 2 days passed, days 0, 1 and 2 are due, so days that were missed can still be claimed.
    const int lastDue = TimesBought(calendarPack_) > 0 ? CalculateDailyPackPassedDay(calendarPack_) : kNone;
    const Flags& claimed = ClaimedDays(DataManager::Instance(), calendarPack_);
    for (int day = 0; day < std::ssize(dailyPackSlotList); ++day)
        dailyPackSlotList[day]->ShowState(day <= lastDue, claimed[day]);
}

// Counts the day boundaries crossed, not full days since the purchase: bought at 0.9 days and read
// at 1.1, it gives 1.
int MarketManager::CalculateDailyPackPassedDay(int pack)
{
    if (!HasCalendar(pack))
        return 0;
    // A purchase from before the clock last started over lies below 0, and its day with it.
    const auto dayOf = [](float clock) { return std::floor(clock / TimeManager::kDay); };
    // Suppose a turn of 30 days. A purchase at 28.5 that followed the clock back lies at -1.5, in
    // day -2, so at 1.2 the result is 1 + 2 = 3. One that stayed at 28.5 gives 1 - 28 = -27, and
    // adding 30 below makes the same 3. Rounding towards zero instead of down would put -1.5 in
    // day -1 and lose a day.
    const int passed = ToInt(dayOf(DataManager::Instance().sumOfPlayTime) - dayOf(PurchaseTime(pack)));
    // Kept where the clock started over, as an older save has it.
    return passed < 0 ? passed + kDaysPerWrap : passed;
}

// Has to run once for each time the clock starts over, as a second call would move the purchases
// back another turn and make days due early. Packs that were not bought have no time to move. The
// lower bound keeps the time from sinking further with each turn: with 30 days to a turn, at least
// 30 have passed there, beyond the last possible index of 29.
void MarketManager::FollowPlayClockWrap(float seconds)
{
    for (const int pack : {DailyArcherPack, DailyRubyPack})
        if (TimesBought(pack) > 0)
            PurchaseTime(pack) = std::max(PurchaseTime(pack) - seconds, kLongestAgo);
}

// Marks the day as claimed, then grants its items. It does not test whether the day is due, which
// is for the calendar's buttons to show.
void MarketManager::GetDailyReward(int pack, int day)
{
    if (HasCalendar(pack)) {
        SoundManager::Instance().SuccessSound();
        ClaimedDays(DataManager::Instance(), pack).at(day) = true;
        Grant(InfoOf(pack).packItemInfo[day]);
    }
    ResetResourceText();
    // Redraws just this row, as due and claimed. The list is empty while the calendar is closed,
    // hence the check.
    if (IsIndex(day, std::ssize(dailyPackSlotList)))
        dailyPackSlotList[day]->ShowState(true, true);
}

void MarketManager::CloseDailyPackPopup()
{
    SoundManager::Instance().ClickSound();
    // Clearing the list would only drop the handles. The rows would stay in the grid, and the next
    // calendar would be added below them.
    for (const Handle<DailyPackSlot>& day : dailyPackSlotList)
        day->Object().Destroy();
    dailyPackSlotList.clear();
    dailypackPopup->SetActive(false);
}

// A row's index is the throne level that it needs, and row 0 carries the pack's own title instead
// of a rank. It is called again after each claim and each sale, as both change what the buttons
// allow.
void MarketManager::SetFreshmeatPackRewardList()
{
    const PackItemInfo& rewards = freshmeatPackInfo.sumOfPackItemInfo;
    const int reached = FindComponent<ThroneManager>().CurrentLevel();
    for (int level = 0; level < std::ssize(freshmeatPackRewardRef); ++level) {
        const FreshmeatPackRewardRef& row = freshmeatPackRewardRef[level];
        row.titleText->text = level == 0 ? Tr(packTopButtonTextID[FreshmeatPack])
                                         : Tr(GeneralText::ThroneRank, ThroneManager::ReturnLevelText(level));
        DrawItem(rewards.itemIndex[level], rewards.itemAmount[level], *row.itemImage, *row.itemInfoText);

        const bool claimed = DataManager::Instance().freshmeatPackGetReward[level];
        row.getCompleteGB->SetActive(claimed);
        row.getCompleteText->text = Tr(GeneralText::Claimed);
        // The covers go by the throne alone: at level 2, rows 0 to 2 are open and row 3 onwards is
        // covered, whether or not the pack was bought.
        for (const Handle<SceneObject>& cover : row.blockImage)
            cover->SetActive(level > reached);
        row.button->SetActive(!claimed);
        // A row can be claimed when its level is reached, the pack is bought and the flag is not
        // set. Until it is claimed the button stays visible, but disabled if one of the others is
        // missing.
        row.button->interactable = level <= reached && TimesBought(FreshmeatPack) > 0 && !claimed;
        row.button->onClick.SetListener([this, level] { GetFreshmeatReward(level); });
    }
}

void MarketManager::GetFreshmeatReward(int row)
{
    const PackItemInfo& rewards = freshmeatPackInfo.sumOfPackItemInfo;
    // Set before the list is redrawn below, which reads the flag to swap the button for the
    // claimed mark.
    DataManager::Instance().freshmeatPackGetReward.at(row) = true;
    mainManager->GetItemAndShow(rewards.itemIndex[row], rewards.itemAmount[row]);
    ResetResourceText();
    SetFreshmeatPackRewardList();
}

} // namespace qw
