#pragma once

#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Opens the body of a component class, whose source file then holds its QW_DESCRIBE. Leaves the section public.
#define QW_COMPONENT(Name, BaseName)                                                                                   \
public:                                                                                                                \
    using Self = Name;                                                                                                 \
    using Base = BaseName;                                                                                             \
    static constexpr std::string_view kTypeName = #Name;                                                               \
    static const ::qw::TypeInfo& StaticType();                                                                         \
    static void Describe(::qw::TypeInfo& type);                                                                        \
    const ::qw::TypeInfo& Type() const override                                                                        \
    {                                                                                                                  \
        return StaticType();                                                                                           \
    }

namespace qw {

class Collider;
struct TypeInfo;

/// One aspect of a scene object: a sprite, a collider, an enemy's mind. The world calls the hooks below; subclasses
/// override those they need, in a public or protected section.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    static const TypeInfo& StaticType();
    virtual const TypeInfo& Type() const { return StaticType(); }

    SceneObject& Object() const { return *object_; }
    uint32_t Slot() const { return object_->Slot(); }

    // Short forms of the most used operations of the component's object.
    bool IsActive() const { return object_->IsActive(); }
    void SetActive(bool active) const { object_->SetActive(active); }
    Vec2 Position() const { return object_->Position(); }
    void SetPosition(Vec2 position) const { object_->SetPosition(position); }
    template <class T>
    T* Get() const
    {
        return object_->Get<T>();
    }
    template <class T>
    T& Require() const
    {
        return object_->Require<T>();
    }

    /// A disabled component gets no updates and is neither drawn nor touched, but its routines go on.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object: between `OnEnable` and `OnDisable`.
    bool IsLive() const { return live_; }

    /// Runs the routine up to its first wait. None starts on an inactive object, and deactivation ends them all.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls a described operation after `delay` seconds of game time, and never inside this call. With no delay it
    /// comes after this frame's work, even when time stands still.
    void Invoke(std::string_view operation, float delay = 0.0f);
    void After(float delay, std::function<void()> call);
    /// With no name, cancels every delayed call of this component.
    void CancelInvoke(std::string_view operation = {});

    /// Checks what was authored, with `Expect`. Runs once for each component of a scene and of a template, hidden or
    /// not, when all references are bound and before any of its other hooks.
    virtual void Validate() const {}

    /// When the object is first active. Objects after it in the scene, its children too, are not created yet.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update and after the code that activated the object has returned.
    virtual void OnStart() {}
    /// `IsActive()` tells a disabled component from a deactivated object.
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}

    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    /// Also called once with false, after the start hooks of the component's scene.
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

    /// The object's place in the world changed, for the first time since it was last read. Only take note here.
    virtual void OnMoved() {}

private:
    friend class Scheduler;
    friend class SceneTree;

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    std::array<uint32_t, 3> tickIndex_{};
    std::vector<RoutineHandle> routines_;
};

/// Whether a delayed call or tween that began when `owner` was taken is still to go on: the object exists and, if it is
/// pooled, has not been released since.
template <class T>
bool OutlastsDeactivation(const Handle<T>& owner)
{
    if (!owner)
        return false;
    if (owner.InSameLife() && owner->IsActive())
        return true;
    if constexpr (std::is_same_v<T, SceneObject>)
        return !owner->IsPooled();
    else
        return !owner->Object().IsPooled();
}

/// Makes `component` the one long-lived copy of its kind, or else removes its object. For creation hooks.
template <class T>
bool BecomeInstance(Handle<T>& instance, T& component)
{
    if (instance) {
        component.Object().Destroy();
        component.SetEnabled(false);
        return false;
    }
    instance = &component;
    component.Object().KeepAcrossScenes();
    return true;
}

} // namespace qw
