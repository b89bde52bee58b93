/*
 * Connects components to the current world: changes of the enabled flag go to its scene tree, and
 * routines and delayed calls to its scheduler. Each request passes the component along as owner.
 */
#include "platform/scene/component.h"

#include "platform/content/describe.h"
#include "platform/scene/scene_tree.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

namespace qw {

const TypeInfo& Component::StaticType()
{
    static const TypeInfo type = [] {
        TypeInfo component{.kind = TypeInfo::Kind::Component, .name = "Component"};
        component.AddField("enabled", TypeOf<bool>, FieldInfo::Use::Authored,
                           [](void* self) -> void* { return &static_cast<Component*>(self)->enabled_; });
        AddOperation<Component, &Component::SetActive>(component, "SetActive");
        return component;
    }();
    return type;
}

void Component::SetEnabled(bool enabled)
{
    // Only the wish is stored here; whether the component is live also depends on its object, so
    // that is left to the tree.
    enabled_ = enabled;
    World::Current().Tree().RefreshLiveness(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    return World::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopAllRoutines()
{
    World::Current().Routines().StopAll(*this);
}

void Component::Invoke(std::string_view operation, float delay)
{
    // The operation is looked up now rather than when the delay ends. Its name is copied for
    // CancelInvoke, since the caller's view may be gone by then.
    const OperationInfo& info = Type().Operation(operation);
    World::Current().Routines().CallLater(*this, std::string(operation), delay, [this, &info] { info.Call(*this); });
}

void Component::After(float delay, std::function<void()> call)
{
    // The call has no name, so CancelInvoke can't single it out.
    World::Current().Routines().CallLater(*this, {}, delay, std::move(call));
}

void Component::CancelInvoke(std::string_view operation)
{
    World::Current().Routines().CancelCalls(*this, operation);
}

} // namespace qw
