/*
 * Turns authored elements into a tree of ObjectPlans, with the setup, components and children of
 * each object. Read resolves a tag as a component type, then as a template, and ReadChildren sorts
 * what is inside into edits, fields, child objects and components. A template is expanded and read
 * into the same plan first, so what the using element says comes later and wins. `depth` counts
 * nested templates and stops endless ones.
 */
#include "platform/content/object_plan.h"

#include "platform/base/strings.h"
#include "platform/content/content_library.h"
#include "platform/content/describe.h"

#include <fmt/format.h>

#include <algorithm>

namespace qw {
namespace {

constexpr int kDeepestTemplate = 64;
// As a parameter's default in a template, this makes the using element supply the value.
constexpr std::string_view kRequiredParameter = "?";

void Read(ObjectPlan& object, const Markup& element, int depth);
void ReadChildren(ObjectPlan& object, const Markup& element, int depth, const TypeInfo* own);

// The first component with such a field; `own`, the one that the element is named for, comes first.
ComponentPlan* OwnerOfField(ObjectPlan& object, std::string_view path, const TypeInfo* own)
{
    // "bow.rate" looks for the field "bow". The pointer returned goes into object.components, so
    // it is good only until a component is added.
    const std::string_view field = path.substr(0, path.find('.'));
    if (own && own->FindField(field))
        if (const auto index = object.FindComponent(*own))
            return &object.components[*index];
    for (ComponentPlan& component : object.components)
        if (component.prototype->Type().FindField(field))
            return &component;
    return nullptr;
}

ComponentPlan& AddComponent(ObjectPlan& object, const TypeInfo& type, const Markup& element)
{
    // A component that fits already, perhaps from a template, is reused with its values, so naming
    // it again changes it instead of adding a second.
    if (const std::optional<size_t> index = object.FindComponent(type)) {
        object.components[*index].where = element.where;
        return object.components[*index];
    }
    if (!type.create)
        element.Fail(fmt::format("{} is only a base class", type.name));
    return object.components.emplace_back(ComponentPlan{.prototype = type.create(), .where = element.where});
}

void Assign(ObjectPlan& object, const Markup::Attribute& attribute, const Markup& element, const TypeInfo* own)
{
    // Setup names come first: if a component has a field "size" too, the attribute "size" still
    // sets the object's.
    if (ObjectSetup::StaticType().FindField(attribute.name)) {
        const ValueRef setup{&ObjectSetup::StaticType(), &object.setup};
        Locating(element.where, attribute.name, [&] { setup.At(attribute.name).Parse(attribute.value); });
    } else if (ComponentPlan* owner = OwnerOfField(object, attribute.name, own)) {
        owner->Assign(attribute.name, attribute.value, element.where);
    } else {
        element.Fail(fmt::format("<{}> has no field or parameter \"{}\"", element.tag, attribute.name));
    }
}

ObjectPlan* FindBelow(const ObjectPlan& top, std::span<const std::string_view> path)
{
    // Breadth first, so that "Label" means the object's own and not that of something inside it.
    std::vector<const ObjectPlan*> queue{&top};
    // The queue grows during the walk, hence an index: push_back may invalidate iterators.
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->children) {
            if (child->Matches(path))
                return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

void Edit(ObjectPlan& object, const Markup& edit, int depth)
{
    ObjectPlan* target = FindBelow(object, Split(edit.Require("name"), "/"));
    if (!target)
        edit.Fail(fmt::format("there is no \"{}\" to edit", edit.Require("name")));
    // Children go before attributes, so an attribute can set a field of a component that this same
    // edit adds.
    ReadChildren(*target, edit, depth, nullptr);
    for (const Markup::Attribute& attribute : edit.attributes)
        if (attribute.name != "name")
            Assign(*target, attribute, edit, nullptr);
}

void ReadChildren(ObjectPlan& object, const Markup& element, int depth, const TypeInfo* own)
{
    for (const Markup& child : element.children) {
        if (child.tag == "Edit") {
            Edit(object, child, depth);
        } else if (ComponentPlan* owner = OwnerOfField(object, child.tag, own)) {
            // The order of these tests decides the meaning. Unless it names a field, <Archer/>
            // adds a component to this object, while <Archer name="Left"/> makes a child object. A
            // field's element must follow the component that owns it.
            owner->Assign(child);
        } else if (child.Find("name") || child.tag == "Object" || !ContentLibrary::Current().FindType(child.tag)) {
            ObjectPlan& added = *object.children.emplace_back(std::make_unique<ObjectPlan>());
            // Set before reading, because an Edit inside may match names up through the parents.
            added.parent = &object;
            Read(added, child, depth);
        } else {
            ComponentPlan& component = AddComponent(object, *ContentLibrary::Current().FindType(child.tag), child);
            for (const auto& [name, value] : child.attributes)
                component.Assign(name, value, child.where);
            for (const Markup& field : child.children)
                component.Assign(field);
        }
    }
}

void ApplyTemplate(ObjectPlan& object, const Markup& definition, const Markup& element, int depth)
{
    // The level rises by one per template, also through children, so a template that holds itself
    // ends here at level 65.
    if (depth > kDeepestTemplate)
        element.Fail(fmt::format("the template \"{}\" contains itself", element.tag));
    Parameters parameters;
    for (const auto& [name, fallback] : definition.attributes) {
        if (name == "name")
            continue;
        const std::string* given = fallback == kRequiredParameter ? &element.Require(name) : element.Find(name);
        // A default is filled from the parameters gathered so far, so it can refer to those
        // declared before it.
        std::string value =
            given ? *given : Locating(definition.where, name, [&] { return parameters.Fill(fallback); });
        parameters.values.push_back({name, std::move(value)});
    }
    Read(object, ContentLibrary::Current().Expand(definition.children.front(), parameters), depth + 1);
}

void Read(ObjectPlan& object, const Markup& element, int depth)
{
    ContentLibrary& library = ContentLibrary::Current();
    const TypeInfo* own = library.FindType(element.tag);
    // The template is looked up only when needed, as the first unknown name makes the library scan
    // its folders.
    const Markup* definition = own || element.tag == "Object" ? nullptr : library.FindTemplate(element.tag);
    if (own)
        AddComponent(object, *own, element);
    else if (definition)
        ApplyTemplate(object, *definition, element, depth);
    else if (element.tag != "Object")
        element.Fail(fmt::format("\"{}\" is no component, template or field", element.tag));

    // Replaces a name set inside the template by the tag; a "name" attribute replaces that in turn
    // below.
    object.setup.name = element.tag;
    ReadChildren(object, element, depth, own);
    for (const Markup::Attribute& attribute : element.attributes)
        if (attribute.name == "name" || !definition || !definition->Find(attribute.name))
            Assign(object, attribute, element, own);
}

} // namespace

QW_DESCRIBE_RECORD(ObjectSetup)
{
    QW_FIELDS(name, tag, layer, active, pos, rotation, tilt, scale, size, pivot, anchor);
}

void ObjectPlan::Read(const Markup& element)
{
    // Qualified because the member function hides the free one of the same name.
    qw::Read(*this, element, 0);
}

void ObjectPlan::ReadChildren(const Markup& element)
{
    qw::ReadChildren(*this, element, 0, nullptr);
}

std::optional<size_t> ObjectPlan::FindComponent(const TypeInfo& type) const
{
    for (size_t i = 0; i < components.size(); ++i)
        if (components[i].prototype->Type().IsA(type))
            return i;
    return std::nullopt;
}

bool ObjectPlan::Matches(std::span<const std::string_view> path) const
{
    if (path.empty() || !MatchesPattern(setup.name, path.back()))
        return false;
    const auto above = path.first(path.size() - 1);
    if (above.empty())
        return true;
    for (const ObjectPlan* ancestor = parent; ancestor; ancestor = ancestor->parent) {
        if (ancestor->Matches(above))
            return true;
        if (path.back() == "*")
            break;
    }
    return false;
}

} // namespace qw
