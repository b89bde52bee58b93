/*
 * Runs the options, cloud and review popups of the lobby, of which the options also serve during a
 * battle. Opening the options stops time and closing them restores it, so the two calls must stay
 * paired. The option labels, button actions and switch images are all rebuilt by one method from
 * the mute flags and the battle state. The cloud and review popups set their texts before they are
 * shown and pass the real work on to the game services or the device.
 */
#include "battle/game_manager.h"
#include "core/data_manager.h"
#include "core/game_services_manager.h"
#include "core/save_manager.h"
#include "core/sound_manager.h"
#include "core/time_manager.h"
#include "lobby/main_manager.h"
#include "platform/content/describe.h"
#include "platform/services/device.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/translation.h"
#include "tables/ui_reference.h"

namespace qw {

namespace {

// The values index optionSoundButtonText and optionSoundButtonImage, so their order must match
// those arrays.
enum SoundSwitch { kMusic, kEffects };
// Indexes optionMainButton and optionMainButtonText together. The first position holds Resume in
// battle and Ranking outside it.
enum OptionButton { kResumeOrRank, kLeave, kCloud };
// Indexes cloudButtonText.
enum CloudButton { kSave, kLoad };

/// Seconds of the cloud's load delay that are let pass.
constexpr float kCloudLoadGrace = 1.0f;

} // namespace

void MainManager::DescribeOptions(TypeInfo& type)
{
    QW_FIELDS(optionPopup, optionTitleText, optionMainButton, optionMainButtonText, optionSoundButtonText,
              optionSoundButtonImage);
    QW_FIELDS(cloudPopup, cloudTitleText, cloudWarningText, cloudButtonText);
    QW_FIELDS(reviewPopup, reviewTitleText, reviewDescText, yesReviewText, noReviewText, storePageLink);
    QW_OPERATIONS(ClickOptionButton, ResetOptionText, ClickExitOptionButton, ClickOptionSoundButton, ClickRankButton,
                  ExitGame);
    QW_OPERATIONS(OpenCloudPopup, SetCloudPopupText, CloseCloudPopup, ClickCloudSaveButton, ClickCloudLoadButton);
    QW_OPERATIONS(OpenReviewPopup, SetReviewPopupText, CloseReviewPopup, YesReview);
}

void MainManager::ClickOptionButton()
{
    // Opened twice, by two fingers for example, it would stop time once more than its closing restores.
    if (DataManager::Instance().currentStage <= 0 || optionPopup->IsActiveSelf())
        return;
    SoundManager::Instance().ClickSound();
    // Matched by TimeScaleRestoreController in ClickExitOptionButton.
    TimeManager::Instance().TimeScaleStopController();
    optionPopup->SetActive(true);
    ResetOptionText();
}

// Derives the whole popup from current state, so it can be called again after any change, as the
// sound switch does.
void MainManager::ResetOptionText()
{
    optionTitleText->text = Tr(GeneralText::Options);

    // The flags say muted, so true gives the OFF side: with bgmMute set the button reads "BGM OFF"
    // and takes the disabled sprite.
    const auto showSwitch = [this](SoundSwitch index, const std::string& name, bool muted) {
        const UIReference& ui = *UIReference::instance;
        optionSoundButtonText[index]->text = name + (muted ? " OFF" : " ON");
        optionSoundButtonImage[index]->sprite = muted ? ui.Btn_BlackSmithTab_Disabled : ui.Btn_BlackSmithTab;
    };
    showSwitch(kMusic, "BGM", DataManager::Instance().bgmMute);
    showSwitch(kEffects, "SFX", DataManager::Instance().sfxMute);

    // Labels and actions are chosen together here, so a button cannot keep the action of the other
    // mode. The cloud button is left untouched in battle, which does not matter because it is
    // hidden below in both cases.
    if (GameManager::battleState) {
        SetOptionButton(kResumeOrRank, Tr(GeneralText::Resume), &MainManager::ClickExitOptionButton);
        SetOptionButton(kLeave, Tr(GeneralText::GiveUp), &MainManager::GiveupStage);
    } else {
        SetOptionButton(kResumeOrRank, Tr(GeneralText::Ranking), &MainManager::ClickRankButton);
        SetOptionButton(kLeave, Tr(GeneralText::QuitGame), &MainManager::ExitGame);
        SetOptionButton(kCloud, Tr(GeneralText::CloudTitle), &MainManager::OpenCloudPopup);
    }
    // This edition offers neither ranking nor cloud here, and resumes by the close button.
    optionMainButton[kResumeOrRank]->SetActive(false);
    optionMainButton[kCloud]->SetActive(false);
}

// The index is an OptionButton value. The listener captures the member pointer by value, since it
// is called long after this method has returned.
void MainManager::SetOptionButton(size_t index, std::string label, void (MainManager::*action)())
{
    optionMainButtonText[index]->text = std::move(label);
    optionMainButton[index]->onClick.SetListener([this, action] { (this->*action)(); });
}

// Also serves as the Resume action in battle. It must follow a successful ClickOptionButton, or
// time would be restored without having been stopped.
void MainManager::ClickExitOptionButton()
{
    SoundManager::Instance().ClickSound();
    optionPopup->SetActive(false);
    TimeManager::Instance().TimeScaleRestoreController();
}

void MainManager::ClickOptionSoundButton(bool bgm)
{
    SoundManager::Instance().ClickSound();
    // A reference, so that the flip below changes the stored flag itself. True picks the music,
    // false the effects.
    bool& muted = bgm ? DataManager::Instance().bgmMute : DataManager::Instance().sfxMute;
    muted = !muted;
    // Both calls come after the flip because they are there to bring the sound and the popup into
    // line with the new flag.
    SoundManager::Instance().SetSoundMute();
    ResetOptionText();
}

void MainManager::ClickRankButton()
{
    SoundManager::Instance().ClickSound();
    GameServicesManager::Instance().PostRankScoreToLeaderBoard();
}

void MainManager::ExitGame()
{
    SoundManager::Instance().ClickSound();
    SaveManager::Instance().ExitGame();
}

void MainManager::OpenCloudPopup()
{
    CountCloudOpening();
    SoundManager::Instance().ClickSound();
    SetCloudPopupText();
    cloudPopup->SetActive(true);
}

void MainManager::SetCloudPopupText()
{
    cloudTitleText->text = Tr(GeneralText::CloudTitle);
    cloudWarningText->text = Tr(GeneralText::CloudWarning);
    cloudButtonText[kSave]->text = Tr(GeneralText::CloudSave);
    cloudButtonText[kLoad]->text = Tr(GeneralText::CloudLoad);
}

void MainManager::CloseCloudPopup()
{
    SoundManager::Instance().ClickSound();
    cloudPopup->SetActive(false);
}

void MainManager::ClickCloudSaveButton()
{
    SoundManager::Instance().ClickSound();
    GameServicesManager::Instance().SaveCloud();
    // Started only after the save has been requested.
    StartRoutine(BlockPanelInstantly());
}

void MainManager::ClickCloudLoadButton()
{
    // A delay of exactly 1 still passes: 1.5 gives the error sound and the alert, 0.8 goes on to
    // the selection.
    if (DataManager::Instance().cloudLoadDelayTime > kCloudLoadGrace) {
        SoundManager::Instance().ErrorSound();
        OpenCommonAlertPopup("", Tr(GeneralText::CloudLoadTooSoon));
        return;
    }
    SoundManager::Instance().ClickSound();
    GameServicesManager::Instance().ShowSelectUI();
}

void MainManager::OpenReviewPopup()
{
    // Reads the old flag and sets it in one step, so the first call shows the popup and later ones
    // return at once. Closing does not clear the flag, so the request does not come back while it
    // stays set.
    if (std::exchange(DataManager::Instance().reviewPanelOpen, true))
        return;
    SetReviewPopupText();
    reviewPopup->SetActive(true);
}

void MainManager::SetReviewPopupText()
{
    reviewTitleText->text = Tr(GeneralText::ReviewTitle);
    reviewDescText->text = Tr(GeneralText::ReviewRequest);
    yesReviewText->text = Tr(GeneralText::ReviewYes);
    noReviewText->text = Tr(GeneralText::ReviewNo);
}

void MainManager::CloseReviewPopup()
{
    SoundManager::Instance().ClickSound();
    reviewPopup->SetActive(false);
}

// Only opens the page; hiding the popup is the job of CloseReviewPopup.
void MainManager::YesReview()
{
    SoundManager::Instance().ClickSound();
    Device::Current().OpenUrl(storePageLink);
}

} // namespace qw
