/*
 * Presents an arrow the player has been given. Opening plays a sound, turns the music down, fills
 * the popup from the arrow tables and starts a short routine that keeps the arrow image hidden
 * behind an effect before revealing it. Closing hides the popup and puts the music back to its
 * usual scale. Every widget is written again on each opening, so nothing of the arrow shown before
 * may be left standing.
 */
#include "core/sound_manager.h"
#include "lobby/main_manager.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/arrow_info_manager.h"
#include "tables/perk_info_manager.h"
#include "tables/translation.h"
#include "tables/ui_reference.h"

#include <fmt/format.h>

namespace qw {

namespace {

constexpr float kLoweredMusicVolume = 0.25f;
constexpr float kRevealSeconds = 0.67f;
// Indexed by an arrow's basicTier, which must lie between 0 and kTierCount - 1 because the lookup
// is unchecked. Tier 3, for example, gives 2 sockets.
constexpr std::array<int, kTierCount> kSocketsByTier{0, 1, 1, 2, 2, 3};

} // namespace

void MainManager::DescribeNewArrowPopup(TypeInfo& type)
{
    QW_FIELDS(popup_getNewArrowResult, popup_getNewArrowResult_arrowImage, popup_getNewArrowResult_arrowNameText,
              popup_getNewArrowResult_arrowTierText, popup_evolutionResult_descText,
              popup_evolutionResult_elementalImage, popup_evolutionResult_elementalText,
              popup_getNewArrowResult_arrowDamageTitleText, popup_getNewArrowResult_arrowDamageText,
              popup_getNewArrowResult_arrowAttackRateTitleText, popup_getNewArrowResult_arrowAttackRateText,
              popup_getNewArrowResult_arrowCriticalRateTitleText, popup_getNewArrowResult_arrowCriticalRateText,
              popup_getNewArrowResult_perkGB, popup_getNewArrowResult_perkBackImage, popup_getNewArrowResult_perkImage,
              popup_getNewArrowResult_newRuneSlotText, popup_evolutionResult_confirmButtonText);
    QW_FIELDS(specialEffectLineParent, arrowImageParent, specialEffectParticle);
    QW_OPERATIONS(OpenGetNewArrowPopup, SetGetNewArrowResultPopup, GetNewArrowResultPopupAnimationController,
                  CloseGetNewArrowResultPopup);
}

void MainManager::OpenGetNewArrowPopup(int arrowID)
{
    SoundManager& sound = SoundManager::Instance();
    sound.GetNewArrowSound();
    // CloseGetNewArrowResultPopup undoes this, so a new way of closing the popup has to restore
    // the volume too.
    sound.BGMSource->SetVolume(kLoweredMusicVolume);
    // The contents are set before the popup is replayed, so the previous arrow's details do not
    // show.
    SetGetNewArrowResultPopup(arrowID);
    Replay(*popup_getNewArrowResult);
    StartRoutine(GetNewArrowResultPopupAnimationController());
}

// Fills the popup from the arrow's table row without showing it. The damage and both rates are
// asked for with 0 as second argument, whatever the player has done with this arrow.
void MainManager::SetGetNewArrowResultPopup(int arrowID)
{
    const ArrowInfoManager& arrows = *ArrowInfoManager::instance;
    const UIReference& ui = *UIReference::instance;
    const ArrowInfo& arrow = arrows.arrowInfo.at(arrowID);
    const size_t element = Index(arrow.arrowElementalAttribute);

    popup_evolutionResult_confirmButtonText->text = Tr(GeneralText::Confirm);
    popup_getNewArrowResult_arrowImage->sprite = arrow.sprite;
    popup_getNewArrowResult_arrowNameText->text = Tr(arrow.title);
    popup_getNewArrowResult_arrowTierText->text = Tr(TierText(arrow.basicTier));
    popup_getNewArrowResult_arrowTierText->color = ui.tierColor[arrow.basicTier];
    popup_evolutionResult_descText->text = Tr(GeneralText::Quoted, Tr(arrow.explanation));
    popup_evolutionResult_elementalImage->ShowAtNativeSize(ui.Arrow_Elemental[element]);
    popup_evolutionResult_elementalText->text = Tr(ElementText(element));

    popup_getNewArrowResult_arrowDamageTitleText->text = Tr(StatusText::Damage);
    popup_getNewArrowResult_arrowDamageText->text = FormatWhole(arrows.ReturnArrowAttackDamage(arrowID, 0));
    popup_getNewArrowResult_arrowAttackRateTitleText->text = Tr(StatusText::AttackRate);
    // The rate is a factor shown as a whole number, so 1.5 reads 150.
    popup_getNewArrowResult_arrowAttackRateText->text = FormatWhole(arrows.ReturnArrowAttackRate(arrowID, 0) * 100);
    popup_getNewArrowResult_arrowCriticalRateTitleText->text = Tr(StatusText::CriticalRate);
    // The chance is stored as a fraction: 0.125 becomes 12.5 before it is shortened and given its
    // percent sign.
    popup_getNewArrowResult_arrowCriticalRateText->text =
        WithPercentSign(ShownUpTo(arrows.ReturnArrowCriticalRate(arrowID, 0) * 100, 1));

    const int sockets = kSocketsByTier[arrow.basicTier];
    // Tier 0 has no sockets, and its line is left blank instead of announcing zero.
    popup_getNewArrowResult_newRuneSlotText->text = sockets > 0 ? Tr(GeneralText::SocketCount, sockets) : "";

    for (int perkType = 0; perkType < kPerkTypeCount; ++perkType) {
        const int perkID = arrow.arrowPerk.perkID[perkType];
        // A negative perkID means the arrow has no perk of this type, while 0 is a real perk. The
        // slot is switched both ways, so one hidden for an earlier arrow comes back.
        popup_getNewArrowResult_perkGB[perkType]->SetActive(perkID >= 0);
        if (perkID < 0)
            continue;
        popup_getNewArrowResult_perkBackImage[perkType]->ShowAtNativeSize(ui.perk_icon_background[perkType]);
        popup_getNewArrowResult_perkImage[perkType]->ShowAtNativeSize(
            PerkInfoManager::instance->Info(perkType, perkID).defaultSprite);
    }
}

Routine MainManager::GetNewArrowResultPopupAnimationController()
{
    // The line effect and the arrow image with its particles are opposites, and switching them
    // together keeps them from showing at once. The lambda lives in the routine's frame and so
    // survives the wait.
    const auto reveal = [this](bool revealed) {
        specialEffectLineParent->SetActive(!revealed);
        arrowImageParent->SetActive(revealed);
        specialEffectParticle->SetActive(revealed);
    };
    reveal(false);
    co_await RealSeconds{kRevealSeconds};
    reveal(true);
}

void MainManager::CloseGetNewArrowResultPopup()
{
    SoundManager& sound = SoundManager::Instance();
    sound.ClickSound();
    // Returns to the shared scale, not to a volume remembered at opening.
    sound.BGMSource->SetVolume(SoundManager::bgmVolumeScale);
    popup_getNewArrowResult->SetActive(false);
}

} // namespace qw
