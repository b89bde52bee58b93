/*
 * Fills the details panel of the selected arrow, along with the arrow and perk popups.
 * ShowArrowDetails redraws the panel from the current records: picture, skill, perk cards, level
 * and sockets. Perks come from three sources, the arrow's own, its super perks and its socketed
 * runestones, and FindPerk is the one lookup behind both the cards and the perk popup. The cards
 * are remembered in a list for each source, which must be discarded before it is filled again.
 */
#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "equipment/cards/arrow_slot.h"
#include "equipment/cards/perk_card.h"
#include "equipment/perk_lookup.h"
#include "equipment/team_equip/team_equip_manager.h"
#include "lobby/main_manager.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/arrow_info_manager.h"
#include "tables/perk_info_manager.h"
#include "tables/translation.h"
#include "tables/ui_reference.h"

namespace qw {
namespace {

constexpr int kAbilityDecimals = 3;

// Finds the perk of one type from one source, or nothing if that source does not fill it: an own
// perk needs an ID of 0 or more, a super perk its unlocked flag, a runestone's perk a filled
// socket. These checks keep PerkOf's demand for a filled slot.
std::optional<HeldPerk> FindPerk(int dataIndex, int source, int type)
{
    const CurrentArrowInfo& arrow = DataManager::Instance().currentArrowInfo.at(dataIndex);
    if (source == TeamEquipManager::OwnPerk && arrow.currentArrowPerk.perkID.at(type) >= 0)
        return PerkOf(arrow.currentArrowPerk, type);
    if (source == TeamEquipManager::SuperPerk && arrow.unlockedSuperPerk.at(type))
        return PerkOf(arrow.currentSuperPerk, type);
    // The socket is read for whatever source gets this far, but its runestone counts only for
    // RunePerk.
    if (const CurrentRuneInfo* rune = SocketedRune(dataIndex, type); source == TeamEquipManager::RunePerk && rune)
        return PerkOf(*rune);
    return std::nullopt;
}

} // namespace

void TeamEquipManager::DescribeArrowDetails(TypeInfo& type)
{
    QW_FIELDS(arrowImage, arrowShadowImage, powerText, skillIcon, skillTitleText, skillExplanationText, arrowPerkSlot,
              superPerkSlot, runePerkSlot, runeSlot, runestoneEquipImage, runestoneEquiableImage,
              runestoneEquiableLockImage, arrowExp_upgradeLevelText, arrowExp_superLevelText, arrowExp_expText,
              arrowExp_expGuageImage);
    QW_FIELDS(popup_arrowInfo_gameObject, popup_arrowInfo_titleText, popup_arrowInfo_dataText,
              popup_arrowInfo_elementImage, popup_arrowInfo_elementTitleText, popup_arrowInfo_elementDescText,
              popup_arrowInfo_explanationText, popup_perkInfo_gameObject, popup_perkInfo_titleLVText,
              popup_perkInfo_tierText, popup_perkInfo_explanationText);
    QW_STATE(arrowPerkList, superPerkList, runePerkList);
    QW_OPERATIONS(CreateArrowPerkCard, CreateSuperPerkCard, CreateRunePerkCard, DestroyArrowPerkList,
                  DestroySuperPerkList, DestroyRunePerkList, DestroyAllPerkList, ResetLevelAndExpInfo,
                  ResetRunstoneEquipImages, SetRuneEquipable);
    QW_OPERATIONS(OpenArrowInfoPopup, SetArrowInfoPopup, CloseArrowInfoPopup, OpenPerkInfoPopup, SetPerkInfoPopup,
                  ClosePerkInfoPopup, CloseAllPopup);
}

void TeamEquipManager::ShowArrowDetails()
{
    const int dataIndex = currentSelectedArrowSlotDataIndex;
    const Sprite picture = ArrowInfoManager::instance->InfoOfOwned(dataIndex).sprite;
    arrowImage->ShowAtNativeSize(picture);
    arrowShadowImage->ShowAtNativeSize(picture);
    ShowSkill();
    // The old cards go before new ones are made, since the Create methods only append to their
    // lists.
    DestroyAllPerkList();
    CreateArrowPerkCard(dataIndex);
    CreateSuperPerkCard(dataIndex);
    ShowWhatRunesGive();
    ResetLevelAndExpInfo();
    ResetRunstoneEquipImages();
    CloseRunePopups();
    SetRuneEquipable();
}

void TeamEquipManager::ShowSkill()
{
    const ArrowInfoManager& arrows = *ArrowInfoManager::instance;
    const SkillInfo& skill = arrows.skillInfo.at(arrows.InfoOfOwned(currentSelectedArrowSlotDataIndex).skillID);
    const int level = SelectedArrow().currentSkillLevel;
    // The amount is worked out from the stored level, while the title shows it one higher: a
    // stored 0 is labelled as level 1.
    const float amount = arrows.ReturnFinalSkillAbilityAmount(skill.skillID, level, skill.percentage);
    skillIcon->sprite = skill.sprite;
    skillTitleText->text = fmt::format("{} {}", Tr(skill.title), LevelLabel(level + 1));
    skillExplanationText->text = Tr(skill.explanation, ShownUpTo(amount, kAbilityDecimals));
}

// Redraws the runestone perk cards together with the arrow's power. It discards its old cards
// itself, so it can run without a full ShowArrowDetails and not double them.
void TeamEquipManager::ShowWhatRunesGive()
{
    DestroyRunePerkList();
    CreateRunePerkCard(currentSelectedArrowSlotDataIndex);
    powerText->text = FormatWhole(ArrowInfoManager::instance->ReturnArrowFinalPower(currentSelectedArrowSlotDataIndex));
}

// Makes a card for each perk type that the source fills; a type without a perk gets no card in its
// slot. The slots and the card list must belong to the same source, as the three Create methods
// pair them.
void TeamEquipManager::CreatePerkCards(int dataIndex, PerkSource source, const PerType<SceneObject>& slots,
                                       PerkCards& cards)
{
    for (int type = 0; type < kPerkTypeCount; ++type) {
        const std::optional<HeldPerk> perk = FindPerk(dataIndex, source, type);
        if (!perk)
            continue;
        auto& card = MakeCard<PerkCard>(mainManager->perkCardPrefab, *slots[type]);
        card.Show(*perk);
        // Only source and type are captured, so a tap shows the perk as it stands then, for the
        // arrow selected then.
        card.slotButton->onClick.SetListener([this, source, type] { OpenPerkInfoPopup(source, type); });
        cards.emplace_back(&card);
    }
}

void TeamEquipManager::CreateArrowPerkCard(int dataIndex)
{
    CreatePerkCards(dataIndex, OwnPerk, arrowPerkSlot, arrowPerkList);
}

void TeamEquipManager::CreateSuperPerkCard(int dataIndex)
{
    CreatePerkCards(dataIndex, SuperPerk, superPerkSlot, superPerkList);
}

void TeamEquipManager::CreateRunePerkCard(int dataIndex)
{
    CreatePerkCards(dataIndex, RunePerk, runePerkSlot, runePerkList);
}

void TeamEquipManager::DestroyArrowPerkList()
{
    DiscardAll(arrowPerkList);
}

void TeamEquipManager::DestroySuperPerkList()
{
    DiscardAll(superPerkList);
}

void TeamEquipManager::DestroyRunePerkList()
{
    DiscardAll(runePerkList);
}

void TeamEquipManager::DestroyAllPerkList()
{
    DestroyArrowPerkList();
    DestroySuperPerkList();
    DestroyRunePerkList();
}

void TeamEquipManager::ResetLevelAndExpInfo()
{
    const ArrowInfoManager& arrows = *ArrowInfoManager::instance;
    const CurrentArrowInfo& arrow = SelectedArrow();
    arrowExp_upgradeLevelText->text = LevelLabel(arrow.currentLevel + 1);
    arrowExp_superLevelText->text = SuperLevelText(arrow.currentSuperLevel);
    // The limit is checked against the stored level: with arrowMaxLevel 9, a stored 9 is labelled
    // as level 10 and gets a full gauge. The early return means that no experience need is looked
    // up at the top level.
    if (arrow.currentLevel >= arrows.arrowExpInfo.at(arrow.currentTier).arrowMaxLevel) {
        arrowExp_expGuageImage->SetFillAmount(1);
        arrowExp_expText->text = Tr(GeneralText::MaxLevel);
        return;
    }
    const float need = arrows.ArrowNeedExpAmount(arrow.currentLevel, arrow.currentTier);
    // With 30 of 120 experience the gauge fills to 0.25 and the text reads 30/120.
    arrowExp_expGuageImage->SetFillAmount(arrow.currentExp / need);
    arrowExp_expText->text = FormatWhole(arrow.currentExp) + "/" + FormatWhole(need);
}

void TeamEquipManager::ResetRunstoneEquipImages()
{
    for (int type = 0; type < kPerkTypeCount; ++type) {
        const CurrentRuneInfo* rune = SocketedRune(currentSelectedArrowSlotDataIndex, type);
        // An empty socket just switches its equip image off; the sign keeps its last sprite until
        // a runestone fills the socket.
        runestoneEquipImage[type]->SetActive(rune != nullptr);
        if (rune)
            runeSlot[type]->Descendant("perkImage").Require<Image>().ShowAtNativeSize(PerkOf(*rune).info->runeSprite);
    }
}

void TeamEquipManager::SetRuneEquipable()
{
    // The arrow's tier alone decides which sockets are open, whether or not they hold a runestone.
    const auto& open =
        ArrowInfoManager::instance->arrowRuneEquipableByTier.at(SelectedArrow().currentTier).runeEquipable;
    for (int type = 0; type < kPerkTypeCount; ++type) {
        runestoneEquiableImage[type]->ShowAtNativeSize(
            UIReference::instance->runeEquipable[open[type] ? UIReference::SocketOpen : UIReference::SocketClosed]);
        runestoneEquiableLockImage[type]->SetActive(!open[type]);
    }
}

void TeamEquipManager::OpenArrowInfoPopup()
{
    SoundManager::Instance().ClickSound();
    // The texts are set first, so the popup opens already filled.
    SetArrowInfoPopup();
    popup_arrowInfo_gameObject->SetActive(true);
}

void TeamEquipManager::SetArrowInfoPopup()
{
    const ArrowInfoManager& arrows = *ArrowInfoManager::instance;
    const int dataIndex = currentSelectedArrowSlotDataIndex;
    // The stat's number picks both texts, so the popup's title and data arrays must follow the
    // order of StatusText.
    const auto showStat = [this](StatusText stat, std::string value) {
        popup_arrowInfo_titleText[Index(stat)]->text = Tr(stat);
        popup_arrowInfo_dataText[Index(stat)]->text = std::move(value);
    };
    showStat(StatusText::Damage, FormatWhole(arrows.ReturnArrowFinalAttackDamage(dataIndex)));
    // These values come as fractions: an attack rate of 1.5 shows as 150 without a percent sign, a
    // critical rate of 0.125 as 12.5 with one.
    showStat(StatusText::AttackRate, FormatWhole(arrows.ReturnArrowFinalAttackRate(dataIndex) * 100));
    showStat(StatusText::CriticalRate,
             WithPercentSign(ShownUpTo(arrows.ReturnArrowFinalCriticalRate(dataIndex) * 100, 1)));
    showStat(StatusText::CriticalDamage,
             WithPercentSign(FormatWhole(arrows.ReturnArrowFinalCriticalDamage(dataIndex) * 100)));

    const ArrowInfo& info = arrows.InfoOfOwned(dataIndex);
    // The element's number indexes the picture and picks both the title and the description.
    const auto element = Index(info.arrowElementalAttribute);
    popup_arrowInfo_elementImage->ShowAtNativeSize(UIReference::instance->Arrow_Elemental[element]);
    popup_arrowInfo_elementTitleText->text = Tr(ElementText(element));
    popup_arrowInfo_elementDescText->text = Tr(ElementDescText(element));
    popup_arrowInfo_explanationText->text = Tr(info.explanation);
}

void TeamEquipManager::CloseArrowInfoPopup()
{
    SoundManager::Instance().ClickSound();
    popup_arrowInfo_gameObject->SetActive(false);
}

void TeamEquipManager::OpenPerkInfoPopup(int perkFrom, int perkType)
{
    SoundManager::Instance().ClickSound();
    SetPerkInfoPopup(perkFrom, perkType);
    popup_perkInfo_gameObject->SetActive(true);
}

void TeamEquipManager::SetPerkInfoPopup(int perkFrom, int perkType)
{
    popup_perkInfo_titleLVText->color = popup_perkInfo_tierText->color = UIReference::instance->perk_color.at(perkType);
    const std::optional<HeldPerk> perk = FindPerk(currentSelectedArrowSlotDataIndex, perkFrom, perkType);
    if (!perk)
        return;
    // The base percentage comes from the table row, and the stored level is passed unchanged; only
    // the label below adds 1.
    const float amount = PerkInfoManager::instance->ReturnFinalPerkAbilityAmount(perkType, perk->info->perkID,
                                                                                 perk->level, perk->info->percentage);
    popup_perkInfo_titleLVText->text = fmt::format("{}   {}", perk->Title(), LevelLabel(perk->level + 1));
    popup_perkInfo_tierText->text = Tr(PerkTypeText(perkType));
    popup_perkInfo_explanationText->text = Tr(perk->info->explanation, ShownUpTo(amount, kAbilityDecimals));
}

void TeamEquipManager::ClosePerkInfoPopup()
{
    SoundManager::Instance().ClickSound();
    popup_perkInfo_gameObject->SetActive(false);
}

void TeamEquipManager::CloseAllPopup()
{
    CloseArrowInfoPopup();
    ClosePerkInfoPopup();
}

} // namespace qw
