/*
 * Turns markup into a checked plan once, then stamps out copies of it. The constructor reads the
 * plan tree, lists its objects and links, and resolves each link to target plans; a template may
 * leave a plain name open, to be found when a copy is built. Build creates the objects in list
 * order, binds the links between them and validates the first copy. Links refer to objects,
 * components and fields by index, so the plan and its copies must keep the same order.
 */
#include "platform/content/blueprint.h"

#include "platform/base/strings.h"
#include "platform/scene/event.h"
#include "platform/scene/scene_tree.h"
#include "platform/scene/world.h"

#include <fmt/format.h>

#include <algorithm>

namespace qw {
namespace {

using Kind = TypeInfo::Kind;

// Steps are indices rather than addresses, so the same path leads to a field in the prototype and
// in a built copy.
ValueRef FieldAt(Component& component, std::span<const size_t> steps)
{
    ValueRef value = ValueRef::Of(component);
    for (const size_t step : steps)
        value = value.Child(step);
    return value;
}

// The first component that has the operation wins, in the order in which Bind searches the built
// object.
const OperationInfo* FindOperation(const ObjectPlan& object, std::string_view name)
{
    for (const ComponentPlan& component : object.components)
        if (const OperationInfo* operation = component.prototype->Type().FindOperation(name))
            return operation;
    return nullptr;
}

// An object counts as within itself, which lets Search match the object it is looking around.
bool IsWithin(const ObjectPlan* object, const ObjectPlan* ancestor)
{
    while (object && object != ancestor)
        object = object->parent;
    return object != nullptr;
}

// Leaves out the top object's name unless the top itself is asked for: "b" in "a" below the top
// gives "a/b".
std::string PathOf(const ObjectPlan& object)
{
    return object.parent && object.parent->parent ? PathOf(*object.parent) + '/' + object.setup.name
                                                  : object.setup.name;
}

// Copies just the authored fields, so that the others keep what the type's create function gave
// them. Components are attached in plan order, because Bind and the validation in Build find them
// by index.
void Furnish(SceneObject& object, const ObjectPlan& plan)
{
    object.name = plan.setup.name;
    object.SetTag(plan.setup.tag);
    object.SetLayer(plan.setup.layer);
    object.SetLocal(plan.setup);
    object.SetActive(plan.setup.active);
    for (const ComponentPlan& component : plan.components) {
        const TypeInfo& type = component.prototype->Type();
        std::unique_ptr<Component> copy = type.create();
        for (const size_t index : component.authoredFields) {
            const FieldInfo& field = type.fields[index];
            field.type().copy(field.address(copy.get()), field.address(component.prototype.get()));
        }
        object.Attach(std::move(copy));
    }
}

} // namespace

Blueprint::Blueprint(const Markup& element, Scope scope) : scope_(scope)
{
    if (scope == Scope::Scene)
        top_.ReadChildren(element);
    else
        top_.Read(element);
    // Build puts the given parent in place of a scene's top and never furnishes it, so components
    // there would be lost.
    if (scope == Scope::Scene && !top_.components.empty())
        throw ContentError(top_.components.front().where, "expected a \"name\" on an object at the top of a scene");

    // All objects must be listed before the first link is resolved, since a link may name an
    // object that comes later.
    List(top_);
    for (Link& link : links_) {
        const TypeInfo& owner = link.owner->components[link.component].prototype->Type();
        Locating(link.plan->where, owner.fields[link.plan->steps.front()].name, [&] { Resolve(link); });
    }
}

// Lists a parent before its children, which Build needs in order to find the parent already built.
// The pointers and name keys gathered here refer into the plan tree, so it must not change
// afterwards.
void Blueprint::List(ObjectPlan& object)
{
    object.index = objects_.size();
    objects_.push_back(&object);
    objectsByName_[object.setup.name].push_back(&object);
    for (size_t i = 0; i < object.components.size(); ++i) {
        const ComponentPlan& component = object.components[i];
        component.CheckComplete();
        for (const LinkPlan& link : component.links)
            links_.push_back({&object, i, &link, FieldAt(*component.prototype, link.steps).type});
    }
    for (const auto& child : object.children)
        List(*child);
}

// An event's text is a list of calls divided by semicolons; other links hold paths divided by
// blanks. A path with a star may yield several targets, which only a list can take.
void Blueprint::Resolve(Link& link) const
{
    if (link.type->kind == Kind::Event) {
        for (const std::string_view call : Split(link.plan->text, ";"))
            link.targets.push_back(ResolveCall(*link.owner, call));
    } else {
        for (const std::string_view path : Split(link.plan->text))
            std::ranges::move(Search(*link.owner, path), std::back_inserter(link.targets));
        Expect(link.type->kind == Kind::List || link.targets.size() == 1, "exactly one object");
    }
    // Targets outside the template have no plan to check here; CheckAgainst does that with a
    // scene.
    for (const Target& target : link.targets)
        if (target.object)
            CheckTarget(link, target, *target.object);
}

// Splits a call such as "door/hinge.Open(1, 2)" into the path "door/hinge", the operation "Open"
// and the arguments "1" and "2". Looking for the dot before the bracket keeps "Turn(0.5)" from
// being split at its decimal point.
Blueprint::Target Blueprint::ResolveCall(const ObjectPlan& from, std::string_view text) const
{
    const size_t bracket = text.find('(');
    const std::string_view callee = text.substr(0, bracket);
    const size_t dot = callee.rfind('.');
    const std::string_view operation = dot == callee.npos ? callee : callee.substr(dot + 1);

    Target target;
    if (dot != callee.npos) {
        // Search throws rather than return nothing, so there is a first target.
        target = Search(from, callee.substr(0, dot)).front();
    } else {
        target.object = &from;
        // A call without a path goes to the nearest object, from the caller upwards, that has the
        // operation. If none has it, the climb ends at the top, where CheckTarget reports it.
        while (target.object->parent && !FindOperation(*target.object, operation))
            target.object = target.object->parent;
    }
    target.operation = operation;
    if (bracket != text.npos) {
        Expect(text.ends_with(')'), "a closing bracket");
        for (const std::string_view argument : Split(text.substr(bracket + 1, text.size() - bracket - 2), ","))
            target.arguments.emplace_back(argument);
    }
    return target;
}

// Gathers every object that fits the path, then keeps those in the smallest surrounding object
// that holds one. If the referring object has no "lamp" below it but its parent has one, a "lamp"
// elsewhere in the tree is ignored.
std::vector<Blueprint::Target> Blueprint::Search(const ObjectPlan& from, std::string_view path) const
{
    if (path == ".")
        return {{&from}};
    const auto names = Split(path, "/");
    Expect(!names.empty(), "the name of an object");

    std::vector<const ObjectPlan*> matches;
    const auto matching = [&](const ObjectPlan* object) { return object->Matches(names); };
    // A last name without a star narrows the candidates through the name index; with one, all
    // objects must be tried.
    if (names.back().find('*') != path.npos)
        std::ranges::copy_if(objects_, std::back_inserter(matches), matching);
    else if (const auto named = objectsByName_.find(names.back()); named != objectsByName_.end())
        std::ranges::copy_if(named->second, std::back_inserter(matches), matching);

    // The nearest match wins: look inside the referring object, then inside its parent, and so on upwards.
    std::vector<Target> nearest;
    for (const ObjectPlan* around = &from; around && nearest.empty(); around = around->parent)
        for (const ObjectPlan* match : matches)
            if (IsWithin(match, around))
                nearest.push_back({match});

    const bool wantsAll = path.find('*') != path.npos;
    if (nearest.size() > 1 && !wantsAll)
        throw ContentError(
            fmt::format("\"{}\" could be {} or {}", path, PathOf(*nearest[0].object), PathOf(*nearest[1].object)));
    if (!nearest.empty())
        return nearest;
    // Only a plain name in a template may be left for the running scene. A path or a star must
    // match inside.
    if (scope_ == Scope::Scene || wantsAll || names.size() > 1)
        throw ContentError(fmt::format("there is no object \"{}\"", path));
    return {{.outsideName = std::string(path)}};
}

void Blueprint::CheckTarget(const Link& link, const Target& target, const ObjectPlan& object)
{
    if (link.type->kind == Kind::Event) {
        const OperationInfo* operation = FindOperation(object, target.operation);
        if (!operation)
            throw ContentError(fmt::format("\"{}\" has no operation \"{}\"", object.setup.name, target.operation));
        operation->Check(target.arguments);
        return;
    }
    // For a list, the requirement lies on its element type. A handle type without a target
    // component accepts any object.
    const TypeInfo& handle = link.type->kind == Kind::List ? link.type->element() : *link.type;
    if (handle.target && !object.FindComponent(handle.target()))
        throw ContentError(fmt::format("\"{}\" has no {}", PathOf(object), handle.target().name));
}

// `scene` must have the scene scope: then a missing name makes Search throw instead of returning a
// target without an object. Searching from the top takes in the whole scene, so two objects of
// that name are an error too.
void Blueprint::CheckAgainst(const Blueprint& scene) const
{
    for (const Link& link : links_)
        for (const Target& target : link.targets)
            if (!target.object)
                Locating(link.plan->where, top_.setup.name, [&] {
                    CheckTarget(link, target, *scene.Search(scene.top_, target.outsideName).front().object);
                });
}

SceneObject& Blueprint::Build(SceneObject& parent)
{
    std::vector<SceneObject*> built;
    built.reserve(objects_.size());
    for (const ObjectPlan* plan : objects_) {
        // The parent fills the top's slot, so that indices into `built` still agree with the plan.
        if (!plan->parent && scope_ == Scope::Scene) {
            built.push_back(&parent);
            continue;
        }
        SceneObject& object = *built.emplace_back(&World::Current().Tree().CreateDetached());
        Furnish(object, *plan);
        SceneTree::Link(object, plan->parent ? *built[plan->parent->index] : parent);
    }
    // Binding waits until all objects exist, as a link may point to a later one.
    for (const Link& link : links_)
        Locating(link.plan->where, link.plan->text, [&] { Bind(link, built); });

    // Copies share one plan, so only the first is validated. This comes after binding, so that
    // Validate sees the links in place.
    if (!std::exchange(validated_, true))
        for (const ObjectPlan* plan : objects_)
            for (size_t i = 0; i < plan->components.size(); ++i) {
                const Component& component = *built[plan->index]->Components()[i];
                Locating(plan->components[i].where, component.Type().name, [&] { component.Validate(); });
            }
    return *built.front();
}

void Blueprint::Bind(const Link& link, std::span<SceneObject* const> built)
{
    const ValueRef field = FieldAt(*built[link.owner->index]->Components()[link.component], link.plan->steps);
    // The list needs one row per target before Child can reach the rows below.
    if (field.type->kind == Kind::List)
        field.type->reset(field.address, link.targets.size());

    for (size_t i = 0; i < link.targets.size(); ++i) {
        const Target& target = link.targets[i];
        SceneObject& object = target.object ? *built[target.object->index] : RequireObject(target.outsideName);
        if (field.type->kind != Kind::Event) {
            const ValueRef handle = field.type->kind == Kind::List ? field.Child(i) : field;
            handle.type->bind(handle.address, object);
            continue;
        }
        const auto components = object.Components();
        // Picks the component again on the built object, since the target names an operation and
        // not its component.
        const auto receiver = std::ranges::find_if(
            components, [&](const auto& component) { return component->Type().FindOperation(target.operation); });
        Expect(receiver != components.end(), "an object with that operation");
        static_cast<Event*>(field.address)
            ->AddAuthored({receiver->get(), &(*receiver)->Type().Operation(target.operation), target.arguments});
    }
}

} // namespace qw
