/*
 * Owns a world's objects by slot and carries them through activation, ticking and destruction. A
 * change of activity has two steps: MarkActivity updates the whole branch and stacks the affected
 * objects in `changed_`, then WakeChanged runs their hooks through Wake and RefreshLiveness. A
 * component is live while it is created, enabled and on an active object; only live ones stand in
 * the tick lists that Run walks. Destruction is queued as handles, and DestroyDoomed later
 * disables, notifies, unlinks and frees each branch, in that order.
 */
#include "platform/scene/scene_tree.h"

#include "platform/base/enum.h"
#include "platform/content/type_info.h"

#include <algorithm>
#include <utility>

namespace qw {
namespace {

// Slots outlive a world, as the handles in static fields do.
std::vector<uint32_t> freeSlots;

} // namespace

// CreateDetached can run here because `objects_` and `objectCount_` are declared before `root_`
// and so exist already.
SceneTree::SceneTree() : root_(&CreateDetached())
{
    // Set by hand, since RefreshActivity asks for an active parent and the root has none.
    root_->active_ = true;
}

// Starts from objects without a parent, the root and detached ones, and Free takes their branches
// along. No hooks run. Free empties entries but never resizes `objects_`, so the loop stays valid.
SceneTree::~SceneTree()
{
    for (const auto& object : objects_)
        if (object && !object->parent_)
            Free(*object);
}

SceneObject& SceneTree::CreateDetached()
{
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(detail::objectSlots.size()));
        detail::objectSlots.emplace_back();
    }
    const uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    // The slot table is shared by successive worlds, so a new world may be handed slot 4 while its
    // own `objects_` is still empty.
    objects_.resize(detail::objectSlots.size());
    objects_[slot] = std::make_unique<SceneObject>(slot);
    ++objectCount_;
    return *objects_[slot];
}

// Leaves `active_` as it was; SetParent therefore follows it with RefreshActivity.
void SceneTree::Link(SceneObject& child, SceneObject& parent)
{
    if (child.parent_)
        std::erase(child.parent_->children_, &child);
    child.parent_ = &parent;
    parent.children_.push_back(&child);
    child.Moved();
}

void SceneTree::Adopt(SceneObject& object, Component& component)
{
    component.object_ = &object;
    object.watchesMoves_ |= component.Type().watchesMoves;
    if (object.active_)
        Wake(object);
}

void SceneTree::RefreshActivity(SceneObject& object)
{
    // A detached object has no parent and so stays inactive, whatever its own switch says.
    const bool active = object.activeSelf_ && object.parent_ && object.parent_->active_;
    if (active == object.active_)
        return;

    // The whole branch changes state before any hook runs, because a hook may change it again.
    const size_t first = changed_.size();
    MarkActivity(object, active);
    WakeChanged(first);
}

void SceneTree::Activate(std::span<SceneObject* const> tops)
{
    const size_t first = changed_.size();
    for (SceneObject* top : tops)
        if (top->activeSelf_)
            MarkActivity(*top, true);
    WakeChanged(first);
}

// Hooks may change activity again and so nest another call, which stacks its objects above `end`
// and cuts the stack back to its own `first`. With three objects stacked, a nested call starts at
// 3 and leaves the size at 3. The index survives a reallocation of the vector meanwhile.
void SceneTree::WakeChanged(size_t first)
{
    for (size_t i = first, end = changed_.size(); i < end; ++i)
        Wake(*changed_[i]);
    changed_.resize(first);
}

void SceneTree::MarkActivity(SceneObject& object, bool active)
{
    object.active_ = active;
    ++detail::objectSlots[object.slot_].life;
    // Must precede ListTag, which uses the number as its key. Deactivation keeps the old number,
    // so that the same entry is found and removed.
    if (active)
        object.activationOrder_ = ++activations_;
    ListTag(object, active);
    if (!object.components_.empty())
        changed_.push_back(&object);
    if (!active)
        for (const auto& component : object.components_)
            component->StopAllRoutines();
    // A child that is switched off itself was inactive before and remains so, with all below it.
    for (SceneObject* child : object.children_)
        if (child->activeSelf_)
            MarkActivity(*child, active);
}

// Two passes, so that OnCreate has been called on each component before the first OnEnable.
// `created_` is set before the hook, which keeps a nested Wake from creating it twice. If a hook
// deactivates the object, creation stops and the rest wait for the next activation.
void SceneTree::Wake(SceneObject& object)
{
    for (size_t i = 0; i < object.components_.size() && object.active_; ++i)
        if (Component& component = *object.components_[i]; !std::exchange(component.created_, true))
            component.OnCreate();
    for (size_t i = 0; i < object.components_.size(); ++i)
        RefreshLiveness(*object.components_[i]);
}

void SceneTree::RefreshLiveness(Component& component)
{
    const bool live = component.created_ && component.enabled_ && component.object_->active_;
    if (std::exchange(component.live_, live) == live)
        return;

    const TypeInfo& type = component.Type();
    for (size_t tick = 0; tick < ticking_.size(); ++tick) {
        if (!type.ticks[tick])
            continue;
        if (live) {
            // The component remembers its place in each list, so leaving needs no search. It
            // leaves a hole instead of closing the gap, because Run may be walking the list at
            // that moment.
            component.tickIndex_[tick] = static_cast<uint32_t>(ticking_[tick].size());
            ticking_[tick].push_back(&component);
        } else {
            ticking_[tick][component.tickIndex_[tick]] = nullptr;
        }
    }
    if (!live) {
        component.OnDisable();
        return;
    }
    // A component disabled before its start can be queued twice; `started_` ensures that OnStart
    // runs once.
    if (!component.started_)
        unstarted_.emplace_back(&component);
    component.OnEnable();
}

// A remembered object is used while it exists and still bears the name, since `name` can be
// changed freely. Otherwise the scene is searched level by level, the queue growing as it is read.
// Failures are not remembered, so asking for a missing name costs a full search each time.
SceneObject* SceneTree::Find(std::string_view name)
{
    if (const auto found = foundByName_.find(name); found != foundByName_.end())
        if (found->second && found->second->name == name)
            return found->second;

    std::vector<SceneObject*> queue = root_->children_;
    for (size_t i = 0; i < queue.size(); ++i) {
        SceneObject* object = queue[i];
        if (object->name == name)
            return foundByName_[object->name] = object;
        queue.insert(queue.end(), object->children_.begin(), object->children_.end());
    }
    return nullptr;
}

// Returns the live list, which changes with activity; copy it before running anything that may
// activate or retag.
const SceneTree::TagList& SceneTree::Tagged(std::string_view tag) const
{
    static const TagList none;
    const auto found = tagged_.find(tag);
    return found == tagged_.end() ? none : found->second;
}

// The old entry must go before `tag_` is overwritten, as the tag is its key. The activation number
// is kept, so an object numbered 7 comes before one numbered 9 under the new tag too.
void SceneTree::Retag(SceneObject& object, std::string tag)
{
    ListTag(object, false);
    object.tag_ = std::move(tag);
    ListTag(object, object.active_);
}

// Numbers are unique and start at 1, so unlisting an inactive object, or one never activated and
// still at 0, removes no other object's entry.
void SceneTree::ListTag(SceneObject& object, bool listed)
{
    if (object.tag_.empty())
        return;
    if (listed)
        tagged_[object.tag_].emplace(object.activationOrder_, &object);
    else
        tagged_[object.tag_].erase(object.activationOrder_);
}

void SceneTree::StartNewComponents()
{
    // Components enabled by an OnStart join the end and start in this same pass. One that is not
    // live is dropped, and queued again when it is next enabled.
    for (size_t i = 0; i < unstarted_.size(); ++i)
        if (Component* component = unstarted_[i]; component && component->live_)
            if (!std::exchange(component->started_, true))
                component->OnStart();
    unstarted_.clear();
}

void SceneTree::Run(Tick tick)
{
    StartNewComponents();
    std::vector<Component*>& list = ticking_[Index(tick)];
    // Holes are closed only here, before the walk, and the stored places are then renumbered to
    // match.
    std::erase(list, nullptr);
    for (uint32_t i = 0; i < list.size(); ++i)
        list[i]->tickIndex_[Index(tick)] = i;

    // Indexed by Tick, so the order must follow the enum.
    constexpr std::array kHooks{&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};
    // The count is fixed beforehand: components enabled during the walk wait for the next run, and
    // those disabled have become null.
    for (size_t i = 0, count = list.size(); i < count; ++i)
        if (list[i])
            (list[i]->*kHooks[Index(tick)])();
}

void SceneTree::Broadcast(SceneObject& top, const std::function<void(Component&)>& hook)
{
    // Collected before any hook runs, since hooks may change the tree; `live_` is checked again
    // just before each call.
    std::vector<Component*> receivers;
    const auto collect = [&](const auto& self, const SceneObject& object) -> void {
        for (const auto& component : object.components_)
            receivers.push_back(component.get());
        for (const SceneObject* child : object.children_)
            if (child->active_)
                self(self, *child);
    };
    collect(collect, top);
    for (Component* component : receivers)
        if (component->live_)
            hook(*component);
}

void SceneTree::DestroyDoomed()
{
    // Objects doomed by an OnDestroy are appended and destroyed in this same pass.
    for (size_t i = 0; i < doomed_.size(); ++i)
        if (SceneObject* object = doomed_[i])
            DestroyNow(*object);
    doomed_.clear();
}

void SceneTree::UnloadScene()
{
    // Only top objects are looked at, so the mark has no effect further down. They are queued
    // first because destroying them here would change the list being walked.
    for (SceneObject* object : root_->children_)
        if (!object->keptAcrossScenes_)
            DestroyLater(*object);
    DestroyDoomed();
}

// Includes objects kept across scenes. The index is checked against the size each time because a
// disable hook may remove top objects.
void SceneTree::DestroyEverything()
{
    // All are disabled before any is freed, since disable hooks reach for other objects.
    for (size_t i = root_->children_.size(); i-- > 0;)
        if (i < root_->children_.size())
            root_->children_[i]->SetActive(false);
    while (!root_->children_.empty())
        DestroyNow(*root_->children_.back());
}

// Disable hooks and then OnDestroy run while the branch is still whole, parents before children.
// Components that were never created get no OnDestroy.
void SceneTree::DestroyNow(SceneObject& object)
{
    object.SetActive(false);
    const auto notify = [](const auto& self, SceneObject& doomed) -> void {
        for (const auto& component : doomed.components_)
            if (component->created_)
                component->OnDestroy();
        for (size_t i = 0; i < doomed.children_.size(); ++i)
            self(self, *doomed.children_[i]);
    };
    notify(notify, object);
    // Free does not touch the parent's list, so without this the parent would keep a pointer to a
    // freed object.
    if (object.parent_)
        std::erase(object.parent_->children_, &object);
    Free(object);
}

void SceneTree::Free(SceneObject& object)
{
    for (SceneObject* child : object.children_)
        Free(*child);
    // Copied because the object is gone after the reset. The raised generation tells old handles
    // from those of the slot's next occupant.
    const uint32_t slot = object.slot_;
    ++detail::objectSlots[slot].generation;
    objects_[slot].reset();
    freeSlots.push_back(slot);
    --objectCount_;
}

} // namespace qw
