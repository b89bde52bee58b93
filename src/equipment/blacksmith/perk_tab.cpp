// BlackSmithManager: perk levels, bought with books and gold.

#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "equipment/blacksmith/black_smith_manager.h"
#include "equipment/blacksmith/smith_widgets.h"
#include "equipment/cards/perk_card.h"
#include "equipment/perk_lookup.h"
#include "lobby/main_manager.h"
#include "platform/animation/animator.h"
#include "platform/content/describe.h"
#include "platform/render/particle_system.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/arrow_info_manager.h"
#include "tables/perk_info_manager.h"
#include "tables/translation.h"
#include "tables/ui_reference.h"

#include <fmt/format.h>

namespace qw {
namespace {

// Returns a reference, so that FinishPerkUpgrade can raise the level in the arrow's own data.
Perk& PerksOf(CurrentArrowInfo& arrow, bool super)
{
    return super ? arrow.currentSuperPerk : arrow.currentArrowPerk;
}

/// The perk's level without the levels that super levels gave for free: the row of its next price.
size_t BoughtLevels(CurrentArrowInfo& arrow, int perkType, bool super)
{
    const int free = ArrowInfoManager::ReturnPerkLevelUpCountBySuperLevelBonus(perkType, arrow.currentSuperLevel);
    // A perk at level 5 with 2 free levels has 3 bought ones, so row 3 holds its next price. The
    // floor of 0 matters because a negative number would turn into a huge size_t.
    return std::max(PerksOf(arrow, super).perkLevel[perkType] - free, 0);
}

} // namespace

void BlackSmithManager::DescribePerkTab(TypeInfo& type)
{
    QW_FIELDS(arrowPerkGridlayout, superPerkGridlayout, perkSelectionIndicatorPopupGameObject,
              selectedPerkInfoPopupGameObject, perkUpgradeMaxLevelPopup, perkSelectionIndicatorPopupText,
              perkUpgradeMaxLevelPopupText, selectedPerkInfoPopupTitleText, selectedPerkInfoPopupPrevLevelText,
              selectedPerkInfoPopupAfterLevelText, selectedPerkInfoPopupTypeText, selectedPerkInfoPopupExplanationText,
              selectedPerkInfoPopupPrevAbilityText, selectedPerkInfoPopupAfterAbilityText,
              selectedPerkInfoPopupBackImage, selectedPerkInfoPopupIconImage,
              selectedPerkInfoPopupArrowIndicatorAnimator, perkUpgradeCoverAnimator, perkUpgradeParticle,
              perkUpgradeButton, perkUpgradeButtonImage, perkUpgradeBookImage, perkUpgradeButtonText,
              perkUpgradePriceText, perkUpgradeBookCountText, perkBookCountTopUIText);
    QW_STATE(currentSelectedMainArrowPerkType, isCurrentSelectedMainArrowSuper,
             currentSelectedMainArrowPerkNeedBookCount, currentSelectedMainArrowPerkNeedBookGoldAmount);
    QW_OPERATIONS(CloseSelectionIndicatorPerkPopup, CloseSelectedMainArrowPerkPopup, ClosePerkUpgradeMaxLevelPopup,
                  ClickPerkUpgradeButton, FinishPerkUpgrade);
}

void BlackSmithManager::SetMainArrowPerkInfo()
{
    if (!HasMainArrow())
        return;
    CurrentArrowInfo& arrow = MainArrow();
    for (const bool super : {false, true}) {
        for (int type = 0; type < kPerkTypeCount; ++type) {
            // Types the arrow has no perk for are skipped, and a super perk also has to be
            // unlocked before it gets a card.
            if (PerksOf(arrow, super).perkID[type] == kNone || (super && !arrow.unlockedSuperPerk[type]))
                continue;
            auto& card =
                MakeCard<PerkCard>(mainManager->perkCardPrefab, super ? *superPerkGridlayout : *arrowPerkGridlayout);
            card.Object().name = fmt::format("{}{}", super ? "SuperPerk" : "Perk", type);
            card.Show(PerkOf(PerksOf(arrow, super), type));
            // Type and super are fixed when the card is made, but upgradeMainArrowIndex is read at
            // the click. The cards therefore belong to one main arrow and have to be cleared
            // before another takes its place.
            card.slotButton->onClick.SetListener([this, &card, type, super] {
                OpenSelectedMainArrowPerkPopup(card, upgradeMainArrowIndex, type, super);
            });
            (super ? superPerkCardList : arrowPerkCardList).emplace_back(&card);
        }
    }
    OpenSelectionIndicatorPerkPopup();
}

void BlackSmithManager::ClearMainArrowPerkInfo()
{
    DiscardAll(arrowPerkCardList);
    DiscardAll(superPerkCardList);
    CloseSelectionIndicatorPerkPopup();
    CloseSelectedMainArrowPerkPopup();
    // The selected card went with the lists above, so it is forgotten here, before the next
    // selection tries to switch off its indicator.
    currentSelectedPerkCard = nullptr;
    // The price has to be zero before the button is redrawn, since the button takes its state from
    // it.
    ClearPerkPrice();
    ResetPerkUpgradeButtonText();
}

void BlackSmithManager::ClearPerkPrice()
{
    currentSelectedMainArrowPerkNeedBookCount = 0;
    currentSelectedMainArrowPerkNeedBookGoldAmount = 0;
}

void BlackSmithManager::OpenSelectionIndicatorPerkPopup()
{
    perkSelectionIndicatorPopupText->text = Tr(BlacksmithText::ChoosePerk);
    perkSelectionIndicatorPopupGameObject->SetActive(true);
}

void BlackSmithManager::CloseSelectionIndicatorPerkPopup()
{
    perkSelectionIndicatorPopupGameObject->SetActive(false);
}

// Moves the mark to the new card and wipes the former choice before the offer is worked out.
// ShowPerkOffer then either fills in the new choice or reports that the perk is at its top.
void BlackSmithManager::OpenSelectedMainArrowPerkPopup(PerkCard& perkCard, int dataIndex, int perkType, bool super)
{
    SoundManager::Instance().ClickSound();
    if (currentSelectedPerkCard)
        currentSelectedPerkCard->selectedIndicatorImage->SetEnabled(false);
    currentSelectedPerkCard = &perkCard;
    perkCard.selectedIndicatorImage->SetEnabled(true);
    isCurrentSelectedMainArrowSuper = false;
    // Only a perk that can still rise sets this again, in SetSelectedMainArrowPerkPopupText. After
    // choosing one at its top it stays kNone, which ClickPerkUpgradeButton takes as having no
    // books.
    currentSelectedMainArrowPerkType = kNone;
    CloseSelectionIndicatorPerkPopup();
    // This also closes the top-level notice, so one left from the card before doesn't stay over
    // the new offer.
    CloseSelectedMainArrowPerkPopup();
    ShowPerkOffer(dataIndex, perkType, super);
}

void BlackSmithManager::ShowPerkOffer(int dataIndex, int perkType, bool super)
{
    // The price table has one row for each level that can be bought. With 10 rows, 9 bought levels
    // leave row 9 to buy, and 10 leave none. Free levels don't count, so they don't use up rows.
    const bool canRise = BoughtLevels(MainArrow(), perkType, super) <
                         ArrowInfoManager::instance->arrowPerkBookInfo[perkType].needBookCount.size();
    perkUpgradeCoverAnimator->SetBool(kCoverOpen, canRise);
    selectedPerkInfoPopupGameObject->SetActive(canRise);
    if (canRise) {
        SetSelectedMainArrowPerkPopupText(dataIndex, perkType, super);
        SetPerkUpgradeBookInfo(perkType, super);
    } else {
        ClearPerkPrice();
        SetPerkUpgradeMaxLevelPopText();
        perkUpgradeMaxLevelPopup->SetActive(true);
    }
    // Comes last because both branches change the price that the button shows.
    ResetPerkUpgradeButtonText();
}

void BlackSmithManager::SetSelectedMainArrowPerkPopupText(int dataIndex, int perkType, bool super)
{
    const HeldPerk perk = PerkOf(PerksOf(DataManager::Instance().currentArrowInfo.at(dataIndex), super), perkType);
    // Takes the level as an argument so that the present and the next amount come from the same
    // formula and differ in nothing else.
    const auto amountAt = [&](int level) {
        return PerkInfoManager::instance->ReturnFinalPerkAbilityAmount(perkType, perk.info->perkID, level,
                                                                       perk.info->percentage);
    };
    const auto amountText = [&](int level) {
        const std::string amount = ShownUpTo(amountAt(level), 3);
        return perk.info->percentage ? WithPercentSign(amount) : amount;
    };

    selectedPerkInfoPopupTitleText->text = perk.Title();
    // Levels are stored from 0 and shown from 1: a stored 4 reads as 5 before and 6 after, while
    // the amounts below are taken at 4 and 5.
    selectedPerkInfoPopupPrevLevelText->text = LevelLabel(perk.level + 1);
    selectedPerkInfoPopupAfterLevelText->text = LevelLabel(perk.level + 2);
    selectedPerkInfoPopupTypeText->text = Tr(PerkTypeText(perkType));
    for (Text* text : {selectedPerkInfoPopupTitleText, selectedPerkInfoPopupPrevLevelText,
                       selectedPerkInfoPopupAfterLevelText, selectedPerkInfoPopupTypeText})
        text->color = perk.TypeColor();
    selectedPerkInfoPopupBackImage->sprite = UIReference::instance->perk_icon_background[perkType];
    selectedPerkInfoPopupIconImage->ShowAtNativeSize(perk.info->defaultSprite);
    selectedPerkInfoPopupExplanationText->text = Tr(perk.info->explanation, ShownUpTo(amountAt(perk.level), 1));
    ShowChange(*selectedPerkInfoPopupPrevAbilityText, amountText(perk.level), *selectedPerkInfoPopupAfterAbilityText,
               amountText(perk.level + 1));

    // From here on the choice counts as made; the click and FinishPerkUpgrade read these two
    // instead of being passed the perk.
    isCurrentSelectedMainArrowSuper = super;
    currentSelectedMainArrowPerkType = perkType;
}

void BlackSmithManager::CloseSelectedMainArrowPerkPopup()
{
    selectedPerkInfoPopupGameObject->SetActive(false);
    ClosePerkUpgradeMaxLevelPopup();
}

void BlackSmithManager::SetPerkUpgradeBookInfo(int perkType, bool super)
{
    const auto& prices = ArrowInfoManager::instance->arrowPerkBookInfo[perkType];
    // ShowPerkOffer has already checked that this row exists; called for a perk at its top, the
    // lookups below would throw.
    const size_t row = BoughtLevels(MainArrow(), perkType, super);
    currentSelectedMainArrowPerkNeedBookCount = prices.needBookCount.at(row);
    currentSelectedMainArrowPerkNeedBookGoldAmount = prices.needGoldAmount.at(row);
    perkUpgradeBookImage->ShowAtNativeSize(UIReference::instance->perkBookSprite[perkType]);
    // Books are counted by perk type alone, so the normal and the super perk of one type draw on
    // the same stock.
    ShowStock(*perkUpgradeBookCountText, DataManager::Instance().currentHavePerkBookCount[perkType],
              currentSelectedMainArrowPerkNeedBookCount);
}

void BlackSmithManager::SetPerkUpgradeMaxLevelPopText()
{
    perkUpgradeMaxLevelPopupText->text = Tr(BlacksmithText::PerkMaxed);
}

void BlackSmithManager::ClosePerkUpgradeMaxLevelPopup()
{
    perkUpgradeMaxLevelPopup->SetActive(false);
}

void BlackSmithManager::ResetPerkUpgradeButtonText()
{
    const float price = currentSelectedMainArrowPerkNeedBookGoldAmount;
    perkUpgradeButtonText->text = Tr(GeneralText::UpgradeTab);
    // A price of 0 means that nothing is on offer, either because no perk is chosen or because it
    // is at its top.
    ShowPrice(*perkUpgradeButton, *perkUpgradeButtonImage, *perkUpgradePriceText, price, price > 0);
}

void BlackSmithManager::ResetHavePerkBookCountText()
{
    for (int type = 0; type < kPerkTypeCount; ++type)
        perkBookCountTopUIText[type]->text = std::to_string(DataManager::Instance().currentHavePerkBookCount[type]);
}

void BlackSmithManager::ClickPerkUpgradeButton()
{
    const int type = currentSelectedMainArrowPerkType;
    // The type is tested first, since kNone must not be used as an index into the book counts.
    const bool hasBooks = type != kNone && DataManager::Instance().currentHavePerkBookCount[type] >=
                                               currentSelectedMainArrowPerkNeedBookCount;
    // Nothing is paid here. Gold and books are taken in FinishPerkUpgrade, at the last moment of
    // the strike, so both have to be there when it begins.
    if (!TryStrike(currentSelectedMainArrowPerkNeedBookGoldAmount, hasBooks))
        return;
    // Shut for the strike; LastPartOfAnimation opens it again.
    perkUpgradeCoverAnimator->SetBool(kCoverOpen, false);
    PointUp(selectedPerkInfoPopupArrowIndicatorAnimator);
}

// Pays, raises the level and then prepares the next offer. It relies on the type, the super flag
// and the price noted when the offer was shown, so these must not change during the strike.
void BlackSmithManager::FinishPerkUpgrade()
{
    DataManager& data = DataManager::Instance();
    const int type = currentSelectedMainArrowPerkType;
    // Paid before ShowPerkOffer below, which replaces both amounts with the next level's price or
    // with 0.
    data.currentGold -= currentSelectedMainArrowPerkNeedBookGoldAmount;
    data.currentHavePerkBookCount.at(type) -= currentSelectedMainArrowPerkNeedBookCount;
    // The stored level includes the free ones. From 5 with 2 free it goes to 6, the card reads 7,
    // and the next price comes from row 4.
    const int level = ++PerksOf(MainArrow(), isCurrentSelectedMainArrowSuper).perkLevel[type];
    currentSelectedPerkCard->perkLevelText->text = FormatWhole(level + 1);

    ResetResourceText();
    ResetHavePerkBookCountText();
    ShowPerkOffer(upgradeMainArrowIndex, type, isCurrentSelectedMainArrowSuper);
    // The panel goes away only once the new price and stock are in place, so the next click works
    // with the new amounts.
    mainManager->blockPanel->SetActive(false);
}

} // namespace qw
