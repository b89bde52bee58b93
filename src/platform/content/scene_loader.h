#pragma once

#include "platform/content/markup.h"
#include "platform/scene/world.h"

#include <functional>

namespace qw {

class Blueprint;

/// How far a scene that is loading in the background has come.
struct SceneLoad {
    /// The progress at which a scene is ready and waits for `allowActivation`.
    static constexpr float kReady = 0.9f;

    float progress = 0.0f;
    bool allowActivation = true;
    bool isDone = false;
};

/// Loads scenes, each replacing whatever of the last one is not kept across scenes. In a loaded scene every creation
/// hook runs before any start hook, both in the order of the file.
class SceneLoader : public System {
public:
    SceneLoader();
    ~SceneLoader() override;

    static SceneLoader& Current() { return World::Current().Use<SceneLoader>(); }

    /// The scene files, by scene index.
    std::vector<std::string> scenes;

    /// If set, runs once: between the creation hooks and the start hooks of the next scene.
    std::function<void()> beforeStart;

    // These two load at once, and so are for use between frames.
    void Load(int sceneIndex);
    void Load(const Markup& scene);

    /// Loads a step a frame. A load that is under way is dropped.
    std::shared_ptr<SceneLoad> LoadInBackground(int sceneIndex);

    /// Also while a loaded scene waits for `allowActivation`.
    bool IsLoadingInBackground() const { return loading_ != nullptr; }

    /// -1 before the first scene.
    int ActiveSceneIndex() const { return activeScene_; }

    void Run() override;

private:
    struct Loading;

    const Markup& SceneFile(int sceneIndex) const;

    std::unique_ptr<Loading> loading_;
    int activeScene_ = -1;
};

} // namespace qw
