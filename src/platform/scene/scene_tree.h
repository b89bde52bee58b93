#pragma once

#include "platform/scene/component.h"

#include <functional>
#include <map>

namespace qw {

/// Owns a world's scene objects and carries them through their life cycle.
class SceneTree {
public:
    enum class Tick { Fixed, Update, Late };
    /// Active objects by the order of their activation.
    using TagList = std::map<uint64_t, SceneObject*>;

    SceneTree();
    ~SceneTree();

    /// The nameless object above the top of the scene.
    SceneObject& Root() const { return *root_; }
    size_t ObjectCount() const { return objectCount_; }

    /// An object outside the scene, inactive until it is given a parent.
    SceneObject& CreateDetached();
    /// Makes `child` the last child of `parent` without running any hook.
    static void Link(SceneObject& child, SceneObject& parent);
    void Adopt(SceneObject& object, Component& component);

    /// Runs the hooks that follow from the object's own switch and its parent's state.
    void RefreshActivity(SceneObject& object);
    /// The same for the newly linked top objects of a scene, all of which are active before any hook runs.
    void Activate(std::span<SceneObject* const> tops);
    void RefreshLiveness(Component& component);

    SceneObject* Find(std::string_view name);
    const TagList& Tagged(std::string_view tag) const;
    void Retag(SceneObject& object, std::string tag);

    void StartNewComponents();
    void Run(Tick tick);
    /// Calls `hook` on the live components in and below `top`, in scene order.
    void Broadcast(SceneObject& top, const std::function<void(Component&)>& hook);

    void DestroyLater(SceneObject& object) { doomed_.emplace_back(&object); }
    void DestroyDoomed();
    /// Destroys, at once, everything that is not kept across scenes.
    void UnloadScene();
    void DestroyEverything();

private:
    void MarkActivity(SceneObject& object, bool active);
    void WakeChanged(size_t first);
    void Wake(SceneObject& object);
    void ListTag(SceneObject& object, bool listed);
    void DestroyNow(SceneObject& object);
    void Free(SceneObject& object);

    std::vector<std::unique_ptr<SceneObject>> objects_; ///< By slot.
    size_t objectCount_ = 0;
    SceneObject* root_;
    uint64_t activations_ = 0;
    std::map<std::string, TagList, std::less<>> tagged_;
    std::map<std::string, Handle<SceneObject>, std::less<>> foundByName_;
    std::vector<SceneObject*> changed_; ///< A stack of the objects whose hooks are being run.
    std::vector<Handle<Component>> unstarted_;
    std::array<std::vector<Component*>, 3> ticking_; ///< By `Tick`; has holes until the next run.
    std::vector<Handle<SceneObject>> doomed_;
};

} // namespace qw
