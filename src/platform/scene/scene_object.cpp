/*
 * Gives scene objects their public operations and passes whatever touches the whole scene on to
 * the current world's SceneTree, which keeps the slots, tag lists and activity. Create makes a
 * detached object and lets SetParent link it, and that is what activates it. Changes of parent,
 * own switch or components end in a tree call that may run hooks before it returns, so each method
 * finishes its own changes first. Lookups come in pairs: one returns null, the other throws
 * ContentError.
 */
#include "platform/scene/scene_object.h"

#include "platform/base/content_error.h"
#include "platform/content/text_form.h"
#include "platform/content/type_info.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_tree.h"
#include "platform/scene/world.h"

#include <fmt/format.h>

#include <algorithm>

namespace qw {
namespace {

SceneTree& Tree()
{
    return World::Current().Tree();
}

} // namespace

// Constructor and destructor are defined here because the header only declares Component, and
// destroying `components_` needs the complete type.
SceneObject::SceneObject(uint32_t slot) : slot_(slot) {}
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent)
{
    SceneObject& object = Tree().CreateDetached();
    object.name = std::move(name);
    object.SetParent(parent, Keep::LocalPlace);
    return object;
}

SceneObject* SceneObject::Find(std::string_view name)
{
    return Tree().Find(name);
}

SceneObject& RequireObject(std::string_view name)
{
    SceneObject* object = SceneObject::Find(name);
    if (!object)
        throw ContentError(fmt::format("the scene has no object \"{}\"", name));
    return *object;
}

std::vector<SceneObject*> SceneObject::FindAllTagged(std::string_view tag)
{
    std::vector<SceneObject*> objects;
    for (const auto& [order, object] : Tree().Tagged(tag))
        objects.push_back(object);
    return objects;
}

// The tag list is a map ordered by activation, so its first entry is the object that has been
// active longest.
SceneObject* SceneObject::FindTagged(std::string_view tag)
{
    const auto& tagged = Tree().Tagged(tag);
    return tagged.empty() ? nullptr : tagged.begin()->second;
}

void SceneObject::SetTag(std::string tag)
{
    Tree().Retag(*this, std::move(tag));
}

// Parent() is null for an object at the top, so the nameless root adds no leading slash: B under A
// gives "A/B".
std::string SceneObject::Path() const
{
    return Parent() ? Parent()->Path() + '/' + name : name;
}

void SceneObject::SetActive(bool active)
{
    // Under an inactive parent only the object's own switch changes; RefreshActivity then finds
    // the same result and runs no hook.
    if (std::exchange(activeSelf_, active) != active)
        Tree().RefreshActivity(*this);
}

void SceneObject::Destroy()
{
    Tree().DestroyLater(*this);
}

SceneObject* SceneObject::FindDescendant(std::string_view descendantName) const
{
    for (SceneObject* child : children_) {
        if (child->name == descendantName)
            return child;
        if (SceneObject* below = child->FindDescendant(descendantName))
            return below;
    }
    return nullptr;
}

SceneObject& SceneObject::Descendant(std::string_view descendantName) const
{
    SceneObject* descendant = FindDescendant(descendantName);
    if (!descendant)
        throw ContentError(fmt::format("\"{}\" has no child \"{}\"", Path(), descendantName));
    return *descendant;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const
{
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void SceneObject::SetParent(SceneObject* parent, Keep keep)
{
    // A null parent means the root, so an object leaves the detached state here even without a
    // named parent.
    SceneObject& target = parent ? *parent : Tree().Root();
    if (&target == parent_)
        return;
    // Linking an object below itself would close a loop, and the upward recursions such as
    // IsWithin and WorldScale would never end.
    if (target.IsWithin(*this))
        throw std::logic_error(fmt::format("\"{}\" cannot be put inside itself", Path()));

    // The world values are read before the link, since afterwards they would be worked out from
    // the new parent. The local scale is the old world scale divided by the new parent's: 2 under
    // a parent of 4 becomes 0.5. If the parent's scale is zero on either axis, the local scale
    // stays as it was.
    if (keep == Keep::WorldPlace) {
        const Vec2 position = Position();
        const float rotation = Rotation();
        const Vec2 scale = WorldScale();
        const Vec2 size = Size();
        SceneTree::Link(*this, target);
        SetSize(size);
        if (const Vec2 outer = target.WorldScale(); outer.x != 0.0f && outer.y != 0.0f)
            local_.scale = scale / outer;
        SetRotation(rotation);
        SetPosition(position);
    } else {
        SceneTree::Link(*this, target);
    }
    // Comes last, so that hooks find the object already in its final place.
    Tree().RefreshActivity(*this);
}

size_t SceneObject::SiblingIndex() const
{
    return std::ranges::find(parent_->children_, this) - parent_->children_.begin();
}

// The index counts among the other children, because the object is taken out first: moving a to 1
// in a, b, c gives b, a, c. Larger values are clamped to the end, which SetAsLastSibling relies
// on. The object must have a parent.
void SceneObject::SetSiblingIndex(size_t index)
{
    std::vector<SceneObject*>& siblings = parent_->children_;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size())), this);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component)
{
    // The reference is to the component, not to its place in the vector, so it holds even if a
    // hook in Adopt attaches more.
    Component& added = *components_.emplace_back(std::move(component));
    Tree().Adopt(*this, added);
    return added;
}

Component* SceneObject::FirstOfType(const TypeInfo& type) const
{
    for (const auto& component : components_)
        if (component->Type().IsA(type))
            return component.get();
    return nullptr;
}

void SceneObject::ThrowMissingComponent(std::string_view typeName) const
{
    throw ContentError(fmt::format("\"{}\" has no {}", Path(), typeName));
}

bool SceneObject::Send(std::string_view operation, std::span<const std::string> arguments)
{
    bool received = false;
    // Counts by index and reads the size again each round, because an operation may attach
    // components; those are asked too.
    for (size_t i = 0; i < components_.size(); ++i) {
        if (const OperationInfo* info = components_[i]->Type().FindOperation(operation)) {
            info->Call(*components_[i], arguments);
            received = true;
        }
    }
    return received;
}

bool SceneObject::Send(std::string_view operation, Vec2 point)
{
    const std::string argument = TextForm<Vec2>::Format(point);
    return Send(operation, std::span(&argument, 1));
}

} // namespace qw
