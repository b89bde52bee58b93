/*
 * Loads the main scene behind the title. Creation reads the data file; start then sets the texts,
 * shows the bar and launches a coroutine that begins the load and follows it frame by frame. Once
 * the load is ready, the bar gives way to the start prompt, and `LoadNextScene` lifts the hold
 * that keeps the new scene from taking over.
 */
#include "lobby/intro_controller.h"

#include "app/game.h"
#include "core/data_manager.h"
#include "platform/content/describe.h"
#include "platform/content/scene_loader.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/translation.h"

namespace qw {

namespace {

/// Lets the title be drawn before the work of loading begins.
constexpr float kLoadDelay = 0.1f;

} // namespace

QW_DESCRIBE(IntroController)
{
    QW_FIELDS(titleText, touchToStartText, touchToStartGB, loadingBarGB, loadingBarImage, gameStartButton);
    QW_OPERATIONS(SetText, LoadLevel, LoadNextScene);
}

void IntroController::OnCreate()
{
    CSVReader::Read(DataManager::csvFileName);
}

void IntroController::OnStart()
{
    SetText();
    ShowReady(false);
    LoadLevel(kMainScene);
}

void IntroController::SetText()
{
    titleText->text = Tr("ICON_NAME");
    touchToStartText->text = "- " + Tr("TITLE_BTN_START") + " -";
}

void IntroController::LoadLevel(int sceneIndex)
{
    StartRoutine(LoadAsynchronously(sceneIndex));
}

Routine IntroController::LoadAsynchronously(int sceneIndex)
{
    co_await Seconds{kLoadDelay};
    operation = SceneLoader::Current().LoadInBackground(sceneIndex);
    // Set before the next wait, so that a quick load cannot switch scenes on its own.
    operation->allowActivation = false;
    while (!operation->isDone) {
        // Divided by the ready mark, the bar is full when the scene can be started: if the mark
        // were 0.8, a progress of 0.4 would fill half.
        loadingBarImage->SetFillAmount(operation->progress / SceneLoad::kReady);
        ShowReady(operation->progress >= SceneLoad::kReady);
        co_await NextFrame{};
    }
}

void IntroController::ShowReady(bool ready)
{
    touchToStartGB->SetActive(ready);
    loadingBarGB->SetActive(!ready);
    gameStartButton->interactable = ready;
}

void IntroController::LoadNextScene()
{
    // There is no operation until the short delay has passed and loading has begun. A call before
    // that does nothing.
    if (operation)
        operation->allowActivation = true;
}

} // namespace qw
