#pragma once

#include "platform/scene/component.h"

#include <memory>

namespace qw {

class Button;
class Image;
class Text;
struct SceneLoad;

/// The title screen. It loads the main scene behind a bar, and then holds it back until the player touches the screen.
class IntroController : public Component {
    QW_COMPONENT(IntroController, Component)

    Handle<Text> titleText, touchToStartText;
    Handle<SceneObject> touchToStartGB, loadingBarGB;
    Handle<Image> loadingBarImage;
    Handle<Button> gameStartButton;

    void SetText();
    void LoadLevel(int sceneIndex);
    /// Lets the loaded scene take over.
    void LoadNextScene();

    void OnCreate() override;
    void OnStart() override;

private:
    Routine LoadAsynchronously(int sceneIndex);
    void ShowReady(bool ready);

    std::shared_ptr<SceneLoad> operation;
};

} // namespace qw
