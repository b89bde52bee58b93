/*
 * Turns the markup of a scene into running objects, either at once or in steps, one for each Run.
 * Both ways expand the markup, compile it to a blueprint and then activate that in place of the
 * old scene. In the background a Loading keeps the results between the steps, and what it already
 * holds decides which step is next.
 */
#include "platform/content/scene_loader.h"

#include "platform/base/milestones.h"
#include "platform/content/blueprint.h"
#include "platform/content/content_library.h"
#include "platform/scene/scene_tree.h"

#include <fmt/format.h>

#include <algorithm>

namespace qw {
namespace {

// How much of the progress the first step stands for, roughly by the time it takes. Compiling is the rest.
constexpr float kExpanded = 0.2f;

std::unique_ptr<Blueprint> Compile(const Markup& expanded)
{
    // The scene's blueprint comes first because the library's new ones are checked against it.
    auto scene = std::make_unique<Blueprint>(expanded, Blueprint::Scope::Scene);
    for (const auto& used : ContentLibrary::Current().TakeNewBlueprints())
        used->CheckAgainst(*scene);
    return scene;
}

void Activate(Blueprint& scene)
{
    SceneTree& tree = World::Current().Tree();
    tree.UnloadScene();
    const auto kept = std::ssize(tree.Root().Children());
    const std::vector<SceneObject*>& all = scene.Build(tree.Root()).Children();
    // The new objects follow those that outlived the unloading: if two were kept, they start at
    // index 2. The list is copied, as hooks may change the root's children.
    const std::vector<SceneObject*> tops(all.begin() + kept, all.end());

    tree.Activate(tops);
    // Emptied before the call, so that a function set during the call is kept for the next scene.
    if (const auto prepare = std::exchange(SceneLoader::Current().beforeStart, nullptr))
        prepare();
    tree.StartNewComponents();
    for (SceneObject* top : tops)
        tree.Broadcast(*top, [](Component& component) { component.OnApplicationPause(false); });
}

} // namespace

struct SceneLoader::Loading {
    int sceneIndex;
    std::shared_ptr<SceneLoad> state = std::make_shared<SceneLoad>();
    std::optional<Markup> expanded;
    std::unique_ptr<Blueprint> blueprint;
};

SceneLoader::SceneLoader() : System(Phase::SceneLoad) {}
SceneLoader::~SceneLoader() = default;

const Markup& SceneLoader::SceneFile(int sceneIndex) const
{
    Expect(sceneIndex >= 0 && sceneIndex < std::ssize(scenes), "the index of a scene");
    return ContentLibrary::Current().File(scenes[sceneIndex]);
}

void SceneLoader::Load(int sceneIndex)
{
    Load(SceneFile(sceneIndex));
    activeScene_ = sceneIndex;
}

void SceneLoader::Load(const Markup& scene)
{
    Activate(*Compile(ContentLibrary::Current().Expand(scene)));
}

std::shared_ptr<SceneLoad> SceneLoader::LoadInBackground(int sceneIndex)
{
    // Whoever holds the state of a dropped load keeps it, but it will never be done.
    loading_ = std::make_unique<Loading>(Loading{sceneIndex});
    return loading_->state;
}

void SceneLoader::Run()
{
    if (!loading_)
        return;
    SceneLoad& state = *loading_->state;
    if (!loading_->expanded) {
        loading_->expanded = ContentLibrary::Current().Expand(SceneFile(loading_->sceneIndex));
        state.progress = kExpanded;
    } else if (!loading_->blueprint) {
        loading_->blueprint = Compile(*loading_->expanded); // NOLINT(bugprone-unchecked-optional-access): filled above
        state.progress = SceneLoad::kReady;
        Milestones::Note(fmt::format("scene-{}-ready", loading_->sceneIndex));
    } else if (state.allowActivation) {
        // Taken out before any hook runs, so that a hook can begin another background load without
        // destroying the blueprint being built here.
        const std::unique_ptr<Loading> ready = std::move(loading_);
        state.progress = 1.0f;
        state.isDone = true;
        activeScene_ = ready->sceneIndex;
        Activate(*ready->blueprint);
    }
}

} // namespace qw
