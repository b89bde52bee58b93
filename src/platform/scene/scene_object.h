#pragma once

#include "platform/base/math.h"
#include "platform/scene/handle.h"
#include "platform/scene/layer.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qw {

class Component;
struct TypeInfo;

/// The part of its parent's rectangle that an interface object is tied to, from (0, 0) at the lower left to (1, 1).
/// Where the two corners differ the object stretches with its parent.
struct Anchor {
    Vec2 min{0.5f}, max{0.5f};
};

/// Where an object lies in its parent. World objects have no size, and then the last three mean nothing.
struct Placement {
    Vec2 pos{0.0f};        ///< Of the pivot, from the anchor.
    float rotation = 0.0f; ///< Degrees, counter-clockwise.
    Vec2 tilt{0.0f};       ///< Degrees about x and y: squashes an object that has a size, only mirrors any other.
    Vec2 scale{1.0f};
    Vec2 size{0.0f}; ///< Added to the span of the anchor.
    Vec2 pivot{0.5f};
    Anchor anchor;
};

/// A node of the scene: a name, a place, ordered children, and the components that make it something. An object is
/// active when it and all objects above it are switched on.
class SceneObject {
public:
    enum class Keep { WorldPlace, LocalPlace };

    /// A new, empty, active object.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    /// The object of that name nearest to the top of the scene, hidden or not; none if there is none.
    static SceneObject* Find(std::string_view name);
    /// The active objects with that tag, oldest activation first.
    static std::vector<SceneObject*> FindAllTagged(std::string_view tag);
    static SceneObject* FindTagged(std::string_view tag);

    explicit SceneObject(uint32_t slot);
    ~SceneObject();

    std::string name;

    const std::string& Tag() const { return tag_; }
    bool HasTag(std::string_view tag) const { return tag_ == tag; }
    void SetTag(std::string tag);
    Layer GetLayer() const { return layer_; }
    /// Colliders read the layer when they are enabled.
    void SetLayer(Layer layer) { layer_ = layer; }
    /// The names from the top of the scene down to this object, joined by slashes.
    std::string Path() const;
    uint32_t Slot() const { return slot_; }

    // Life cycle

    bool IsActive() const { return active_; }
    bool IsActiveSelf() const { return activeSelf_; }
    /// Creation, enable and disable hooks run inside this call, on the children too.
    void SetActive(bool active);
    /// Takes effect at the frame's end. Twice is harmless.
    void Destroy();
    /// Keeps an object at the top of the scene, with its children, when another scene is loaded.
    void KeepAcrossScenes() { keptAcrossScenes_ = true; }
    /// The delayed calls and tweens of a pooled object and of its children end when it is deactivated.
    void MarkPooled() { pooled_ = true; }
    bool IsPooled() const { return pooled_ || (parent_ && parent_->IsPooled()); }
    /// The nearest object, from this one upwards, that was marked as pooled; none if there is none.
    SceneObject* PooledRoot() { return pooled_ ? this : parent_ ? parent_->PooledRoot() : nullptr; }

    // Tree

    SceneObject* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    /// Copy it before a loop that adds or re-parents children.
    const std::vector<SceneObject*>& Children() const { return children_; }
    SceneObject& Child(size_t index) const { return *children_.at(index); }
    /// The first descendant of that name, depth first, hidden or not; none if there is none.
    SceneObject* FindDescendant(std::string_view descendantName) const;
    /// As `FindDescendant`, but a missing one is a ContentError.
    SceneObject& Descendant(std::string_view descendantName) const;
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    /// Immediate. The object becomes the last child, unless `parent` is its parent already.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPlace);
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling() { SetSiblingIndex(parent_->children_.size()); }

    // Components

    std::span<const std::unique_ptr<Component>> Components() const { return components_; }

    /// On an active object the component is created and enabled at once.
    template <class T>
    T& Add()
    {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    Component& Attach(std::unique_ptr<Component> component);

    /// The first component that is a T, which may be an interface; none if there is none.
    template <class T>
    T* Get() const
    {
        // Comparing descriptions is many times quicker than a dynamic cast that fails.
        if constexpr (requires { requires std::is_same_v<typename T::Self, T>; }) {
            return static_cast<T*>(FirstOfType(T::StaticType()));
        } else {
            for (const auto& component : components_)
                if (auto* match = dynamic_cast<T*>(component.get()))
                    return match;
            return nullptr;
        }
    }

    /// As `Get`, but a missing one is a ContentError.
    template <class T>
    T& Require() const
    {
        T* match = Get<T>();
        if (!match)
            ThrowMissingComponent(T::kTypeName);
        return *match;
    }

    // These three look at the object itself first, and at hidden objects too.

    template <class T>
    T* GetInChildren() const
    {
        T* match = Get<T>();
        for (size_t i = 0; !match && i < children_.size(); ++i)
            match = children_[i]->GetInChildren<T>();
        return match;
    }

    template <class T>
    std::vector<T*> GetAllInChildren() const
    {
        std::vector<T*> matches;
        Collect(matches);
        return matches;
    }

    template <class T>
    T* GetInParents() const
    {
        T* match = Get<T>();
        return match || !parent_ ? match : parent_->GetInParents<T>();
    }

    /// Calls the operation of that name on every component that has one, and tells whether any had.
    bool Send(std::string_view operation, std::span<const std::string> arguments = {});
    bool Send(std::string_view operation, Vec2 point);

    // Place in the parent

    const Placement& Local() const { return local_; }
    void SetLocal(const Placement& placement);
    Vec2 LocalPosition() const { return local_.pos; }
    void SetLocalPosition(Vec2 position);
    float LocalRotation() const { return local_.rotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return local_.scale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2{scale}); }
    Vec2 Tilt() const { return local_.tilt; }
    void SetTilt(Vec2 degrees);

    /// The size of the rectangle, stretching included.
    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// The rectangle around the object's own origin.
    Rect LocalRect() const { return {-local_.pivot * Size(), (1.0f - local_.pivot) * Size()}; }

    // Place in the world

    const Affine& Matrix() const
    {
        if (stale_)
            Recompute();
        return matrix_;
    }
    Vec2 Position() const { return Matrix().origin; }
    void SetPosition(Vec2 position);
    void Translate(Vec2 offset) { SetPosition(Position() + offset); }
    float Rotation() const;
    void SetRotation(float degrees);
    /// The product of all scales down to this object.
    Vec2 WorldScale() const { return parent_ ? parent_->WorldScale() * local_.scale : local_.scale; }
    /// The unit vector that the object faces: its rotation, turned round by a tilt about y.
    Vec2 Right() const;
    Rect WorldRect() const { return Matrix().Bounds(LocalRect()); }

private:
    friend class SceneTree;

    template <class T>
    void Collect(std::vector<T*>& matches) const
    {
        if (T* match = Get<T>())
            matches.push_back(match);
        for (const SceneObject* child : children_)
            child->Collect(matches);
    }

    Component* FirstOfType(const TypeInfo& type) const;
    [[noreturn]] void ThrowMissingComponent(std::string_view typeName) const;
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    void Recompute() const;
    void Moved();

    uint32_t slot_;
    bool activeSelf_ = true;
    bool active_ = false;
    bool pooled_ = false;
    bool keptAcrossScenes_ = false;
    bool watchesMoves_ = false;
    mutable bool stale_ = true; ///< Whenever an object is stale, so are all below it.
    Layer layer_;
    SceneObject* parent_ = nullptr;
    mutable Affine matrix_;
    mutable Vec2 size_{0.0f};
    Placement local_;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_;
    uint64_t activationOrder_ = 0;
};

/// Shows the object afresh: its clips and particles start over even if it is shown already.
inline void Replay(SceneObject& object)
{
    object.SetActive(false);
    object.SetActive(true);
}

/// As `SceneObject::Find`, but a missing one is a ContentError.
SceneObject& RequireObject(std::string_view name);

/// The component T of the scene object of that name. A manager's object bears the name of its class.
template <class T>
T& FindComponent(std::string_view objectName = T::kTypeName)
{
    return RequireObject(objectName).Require<T>();
}

} // namespace qw
