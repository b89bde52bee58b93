/*
 * Runs the forge panel's tabs and the one arrow on the anvil, and holds what the tabs share. A tab
 * press or a tapped card sets currentState or upgradeMainArrowIndex, and SetUpTabForMainArrow then
 * decides from these two what the tab shows and which cards it takes. The index has to be set
 * before anything asks for the main arrow. TryStrike only checks the price and starts the hammer;
 * the record changes later, in methods such as FinishUpgrade, which uses up the material through
 * Consume. ClearUpgradeArrowSlots empties the anvil both after an upgrade and when the arrow is
 * taken back.
 */
#include "equipment/blacksmith/black_smith_manager.h"

#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "equipment/blacksmith/smith_widgets.h"
#include "equipment/cards/arrow_slot.h"
#include "equipment/inventory_modes.h"
#include "lobby/main_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/content/describe.h"
#include "platform/render/particle_system.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "tables/arrow_info_manager.h"
#include "tables/translation.h"
#include "tables/ui_reference.h"

#include <fmt/format.h>

namespace qw {
namespace {

/// Over the frame and under everything else.
constexpr size_t kInventorySiblingIndex = 1;

} // namespace

QW_DESCRIBE(BlackSmithManager)
{
    QW_FIELDS(blackSmithPanel, backButtonText, goldText, rubyText, currentStateExplanationText, arrowTitleText,
              blackSmith_RightButtons, blacksmith_RightButtonText, currentStateUI, upgradeMainArrowSlotImage,
              arrowElementalAttributeImage, emptyAnvilMark, mainArrowCoverAnimator, smokeParticle);
    QW_STATE(currentState, evolutionState, upgradeMainArrowIndex);
    QW_OPERATIONS(InitBlackSmithPanel, ClickBlackSmithRightButtons, ChangeUpgradeStateUI,
                  ClickMainArrowMoveBackToInventroy, ClearUpgradeArrowSlots, ResetResourceText);
    // The other source files of the class register their own fields, so a field that belongs to a
    // tab is listed there and not above.
    for (const auto describe : {DescribeMaterialCards, DescribeMergeSlots, DescribeExpGauge, DescribeLevelUp,
                                DescribePerkTab, DescribeSkillTab, DescribeSuperTab})
        describe(type);
}

void BlackSmithManager::Validate() const
{
    // ApplyExpAnimation moves the gauge by a share of this speed and loops until the bar is full
    // or empty. At 0 the bar would stand still and the loop would never end.
    Expect(guageBarSpeed > 0, "a guageBarSpeed above 0");
    for (const auto& evolution : FindComponent<ArrowInfoManager>().arrowEvolutionInfo)
        Expect(std::cmp_less_equal(evolution.needArrowAmount, kMergeSlots), "a merge slot for all that evolving takes");
}

void BlackSmithManager::OnCreate()
{
    mainManager = &FindComponent<MainManager>();
    InitSuperArrowSlotReferences();
}

// Refers to the owned arrow's record itself, so Evolve and RaiseLevel change the player's data by
// writing through it. It needs an arrow on the anvil, and the index holds only until the owned
// arrows are sorted.
CurrentArrowInfo& BlackSmithManager::MainArrow() const
{
    return DataManager::Instance().currentArrowInfo.at(upgradeMainArrowIndex);
}

const ArrowInfo& BlackSmithManager::MainArrowKind() const
{
    return ArrowInfoManager::instance->InfoOfOwned(upgradeMainArrowIndex);
}

void BlackSmithManager::InitBlackSmithPanel()
{
    InitInsertedSuperArrowSlotGameObject();
    Log::Diagnostic("InitBlackSmithPanel");
    ClearUpgradeArrowSlots(true);
    ResetResourceText();
    // On the first opening currentState is still kNone, so this sets the tab up in full. If the
    // panel was left on the Level tab, the call ends after its sound, and the clearing above is
    // what resets the tab.
    ClickBlackSmithRightButtons(BlacksmithTab::Level);
    mainManager->LendInventoryTo(*blackSmithPanel, kInventorySiblingIndex);
    CloseUpgradeResultPopup();
    CloseSelectionIndicatorPerkPopup();
    CloseSelectedMainArrowPerkPopup();
}

void BlackSmithManager::ClickBlackSmithRightButtons(int buttonIndex)
{
    SoundManager::Instance().ClickSound();
    // Pressing the tab that is already open leaves the material in its slots.
    if (buttonIndex == currentState)
        return;
    currentState = buttonIndex;
    ChangeUpgradeStateUI(currentState);
    ResetBottomStateText();
    CloseUpgradeResultPopup();

    ClearMainArrowPerkInfo();
    ClearMainArrowSkillInfo();
    ClearMainArrowSuperInfo();
    EmptyMergeSlots();
    ResetHavePerkBookCountText();

    // The state that SetUpTabForMainArrow builds on. It also suits an empty anvil, where the next
    // tap has to pick an arrow and a slime or fuser would have nothing to go into.
    UnblockEveryArrowSlot();
    BlockEverySlimeSlot();
    BlockEveryFuserSlot();
    if (HasMainArrow())
        SetUpTabForMainArrow();
    mainManager->ResetArrowSlotArrangement();
}

void BlackSmithManager::ChangeUpgradeStateUI(int tab)
{
    const UIReference& ui = *UIReference::instance;
    for (int i = 0; i < BlacksmithTab::Count; ++i) {
        blackSmith_RightButtons[i]->sprite = i == tab ? ui.Btn_BlackSmithTab : ui.Btn_BlackSmithTab_Disabled;
        currentStateUI[i]->SetActive(i == tab);
    }
}

// Starts from usable arrows and blocked slimes and fusers.
void BlackSmithManager::SetUpTabForMainArrow()
{
    switch (currentState) {
    case BlacksmithTab::Level: OpenMergeSlots(); break;
    // Perk and skill levels are not paid for with arrows, so no card can be tapped while one of
    // these two tabs holds a main arrow.
    case BlacksmithTab::Perk:
        SetMainArrowPerkInfo();
        BlockEveryArrowSlot();
        break;
    case BlacksmithTab::Skill:
        SetMainArrowSkillInfo();
        BlockEveryArrowSlot();
        break;
    case BlacksmithTab::Super:
        SetMainArrowSuperInfo();
        SetBlockLockArrowSlot();
        SetBlockArrowSlotForSuperUpgrade();
        UnblockEveryFuserSlot();
        SetBlockFuserSlotForSuperUpgrade();
        break;
    }
    // The cards that can be fed are sorted to the top, which may be far from where the arrow was picked.
    if (currentState == BlacksmithTab::Level || currentState == BlacksmithTab::Super)
        mainManager->inventoryGridlayoutTransform->GetInParents<ScrollView>()->ScrollToStart();
}

void BlackSmithManager::MoveToUpgradeSlot(SceneObject& target, int dataSlotIndex)
{
    SoundManager::Instance().SmithPutItemSound();
    if (!HasMainArrow()) {
        // Remembered so that ClearUpgradeArrowSlots can show the same card again if the arrow is
        // taken back.
        upgradeMainArrowGameObject = &target;
        target.SetActive(false);
        // Has to come before the tab is set up, which reads the main arrow through the index
        // stored here.
        ShowOnAnvil(dataSlotIndex);
        SetUpTabForMainArrow();
    } else if (currentState == BlacksmithTab::Level) {
        FeedArrow(target.Require<ArrowSlot>());
    } else if (currentState == BlacksmithTab::Super) {
        PutInSuperSlot(target, dataSlotIndex);
    } else {
        Log::Diagnostic("Arrow can't add anymore");
    }
    mainManager->ResetArrowSlotArrangement();
}

void BlackSmithManager::ShowOnAnvil(int dataIndex)
{
    upgradeMainArrowIndex = dataIndex;
    upgradeMainArrowSlotImage->SetActive(HasMainArrow());
    emptyAnvilMark->SetActive(!HasMainArrow());
    // With an empty anvil the index is kNone, and there is no kind to look up.
    if (HasMainArrow())
        upgradeMainArrowSlotImage->ShowAtNativeSize(MainArrowKind().sprite);
    ResetArrowTopInfoText();
}

void BlackSmithManager::ClickMainArrowMoveBackToInventroy()
{
    if (!HasMainArrow())
        return;
    SoundManager::Instance().SmithPutItemSound();
    switch (currentState) {
    // The material itself goes back in ClearUpgradeArrowSlots below, so only the covers are left
    // to close here.
    case BlacksmithTab::Level: SetMergedArrowSlotCover(false, currentOpenSlotCount); break;
    case BlacksmithTab::Perk:
        ClearMainArrowPerkInfo();
        perkUpgradeCoverAnimator->SetBool(kCoverOpen, false);
        break;
    case BlacksmithTab::Skill:
        ClearMainArrowSkillInfo();
        skillUpgradeCoverAnimator->SetBool(kCoverOpen, false);
        break;
    case BlacksmithTab::Super:
        ClearMainArrowSuperInfo();
        SetMergedArrowSuperSlotCover(false);
        break;
    }
    // Nothing has been spent, so the existing cards are shown again instead of being rebuilt.
    ClearUpgradeArrowSlots(false);
}

void BlackSmithManager::ClearUpgradeArrowSlots(bool isDataChanged)
{
    ShowOnAnvil(kNone);
    if (isDataChanged) {
        for (SceneObject* card : upgradeMergedArrowSlotTransform->Children())
            card->Require<Card>().Discard();
        // Wiped directly, not through EmptyMergeSlots: the cards are gone, and after an upgrade
        // the sorting has made these indexes meaningless.
        upgradeMergedIndex.fill(kNone);
        mainManager->ResetInventoryArrowSlot(InventoryMode::Blacksmith);
    } else {
        if (upgradeMainArrowGameObject)
            upgradeMainArrowGameObject->SetActive(true);
        EmptyMergeSlots();
    }
    upgradeMainArrowGameObject = nullptr;
    // Only now, since returning the material sets the gauge going again.
    applyExpCor.Stop();

    UnblockEveryArrowSlot();
    BlockEverySlimeSlot();
    BlockEveryFuserSlot();
    // Reset before the two texts below, which choose between levelling and evolving by this flag.
    // OpenUpgradeResultPopup therefore reads it before it clears the slots.
    evolutionState = false;
    ResetBottomStateText();
    ResetRightButtonTextRelatedEvoultionState();
    ActiveUpgradeUI(false);
    mainManager->ResetArrowSlotArrangement();
}

// A price of 0 means that nothing is on offer, and the press is ignored without a message.
// Otherwise gold equal to the price is enough: with 500 gold a price of 500 starts the hammer,
// while 501 opens the popup. No gold is taken here.
bool BlackSmithManager::TryStrike(float price, bool hasMaterial)
{
    if (price <= 0)
        return false;
    if (price > DataManager::Instance().currentGold || !hasMaterial) {
        Log::Diagnostic("Not Enough Money");
        mainManager->OpenNotEnoughResourcePopup();
        return false;
    }
    SoundManager::Instance().SmithStartSound();
    // Stays up while the hammer falls; for the first tab, OpenUpgradeResultPopup takes it down
    // again.
    mainManager->blockPanel->SetActive(true);
    mainArrowCoverAnimator->SetTrigger("Activate");
    return true;
}

// Tests the highest offset first, since a fuser's entry also lies above the slimes' offset. So
// 10002 takes a fuser of tier 2, 1003 a slime of kind 3, and 42 removes the owned arrow at index
// 42. An empty slot costs nothing. FinishUpgrade passes indexes noted before the first removal, so
// it counts on RemoveArrow leaving the others in place.
void BlackSmithManager::Consume(int slotEntry)
{
    DataManager& data = DataManager::Instance();
    if (slotEntry >= fuserMergedOffset)
        --data.arrowEvolutionFuser.at(slotEntry - fuserMergedOffset);
    else if (slotEntry >= slimeMergedOffset)
        --data.slimeArrowExpItem.at(slotEntry - slimeMergedOffset);
    else if (slotEntry != kNone)
        ArrowInfoManager::RemoveArrow(slotEntry);
}

void BlackSmithManager::SetExtraText()
{
    backButtonText->text = Tr(LobbyText::Blacksmith);
    blacksmith_RightButtonText[BlacksmithTab::Perk]->text = Tr(BlacksmithText::PerkTab);
    blacksmith_RightButtonText[BlacksmithTab::Skill]->text = Tr(BlacksmithText::SkillTab);
    blacksmith_RightButtonText[BlacksmithTab::Super]->text = Tr(GeneralText::SuperTab);
    ResetRightButtonTextRelatedEvoultionState();
}

void BlackSmithManager::ResetRightButtonTextRelatedEvoultionState()
{
    blacksmith_RightButtonText[BlacksmithTab::Level]->text =
        Tr(evolutionState ? GeneralText::Evolve : GeneralText::UpgradeTab);
}

void BlackSmithManager::ResetBottomStateText()
{
    using enum BlacksmithHintText;
    // In the order of BlacksmithTab, because currentState is the index.
    const std::array hints{evolutionState ? Evolve : LevelUp, Perk, Skill, Super};
    // No tab is chosen yet when InitBlackSmithPanel first clears the slots.
    if (currentState != kNone)
        currentStateExplanationText->text = Tr(hints.at(currentState));
}

void BlackSmithManager::ResetArrowTopInfoText()
{
    // Made transparent rather than inactive while there is no arrow.
    arrowElementalAttributeImage->color = Color::White().WithAlpha(HasMainArrow() ? 1.0f : 0.0f);
    if (!HasMainArrow()) {
        arrowTitleText->text.clear();
        return;
    }
    const ArrowInfo& kind = MainArrowKind();
    arrowTitleText->text =
        fmt::format("{}  <size=10>{}</size>", Tr(kind.title), Tr(ColorTierText(MainArrow().currentTier)));
    arrowElementalAttributeImage->ShowAtNativeSize(
        UIReference::instance->Arrow_Elemental[Index(kind.arrowElementalAttribute)]);
}

void BlackSmithManager::ResetResourceText()
{
    // Rounded down so that the player is not shown gold that cannot be spent: 999.7 reads as 999,
    // and TryStrike would refuse a price of 1000.
    goldText->text = FormatWhole(std::floor(DataManager::Instance().currentGold));
    rubyText->text = FormatWhole(std::floor(DataManager::Instance().currentRuby));
}

} // namespace qw
