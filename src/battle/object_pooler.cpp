/*
 * Makes copies of templates in advance and lends them out by tag. OnCreate indexes the pools,
 * OnStart fills them, and GetPooledObject then looks for an inactive copy, or makes one if the
 * pooler may grow, puts it in place, activates it and lets it reset itself. Nothing records a
 * loan: being inactive is what makes a copy free, so deactivating it at any point offers it to the
 * next caller.
 */
#include "battle/object_pooler.h"

#include "battle/game_manager.h"
#include "battle/scene_names.h"
#include "platform/base/log.h"
#include "platform/content/describe.h"

#include <fmt/format.h>

#include <algorithm>

namespace qw {

QW_DESCRIBE_RECORD(ObjectPooler::Pool)
{
    QW_FIELDS(tag, templateObject, size);
}

QW_DESCRIBE(ObjectPooler)
{
    QW_FIELDS(pools, willGrow);
    QW_STATE(objectNumber);
}

void ObjectPooler::Validate() const
{
    // The index by tag keeps one entry for each tag, so a second pool of the same tag could not be
    // reached.
    for (const Pool& pool : pools)
        Expect(std::ranges::count(pools, pool.tag, &Pool::tag) == 1, fmt::format("one pool \"{}\" only", pool.tag));
}

void ObjectPooler::OnCreate()
{
    parentInUse_ = &RequireObject(kPooledObjectsParent);
    // The keys are views of the strings inside pools, so pools must not be resized or retagged
    // after this.
    for (int i = 0; i < std::ssize(pools); ++i)
        poolByTag_.emplace(pools[i].tag, i);
}

// Copies look for the managers as they are created, so the pools wait until all of those exist.
void ObjectPooler::OnStart()
{
    for (Pool& pool : pools)
        while (std::ssize(pool.PooledObjects) < pool.size)
            AddCopy(pool);
}

SceneObject& ObjectPooler::AddCopy(Pool& pool)
{
    SceneObject& copy = pool.templateObject.Instantiate(&Object());
    copy.MarkPooled();
    copy.SetActive(false);
    // Remembered because ShowEffect rescales copies, and each hand-out has to undo that.
    pool.templateScale = copy.LocalScale();
    return *pool.PooledObjects.emplace_back(&copy);
}

SceneObject* ObjectPooler::GetPooledObject(std::string_view tag, Vec2 position, float rotation)
{
    const auto entry = poolByTag_.find(tag);
    if (entry == poolByTag_.end()) {
        // Authored tags are checked at the load, so this is a fault of the code. Once a tag is enough.
        if (unknownTags_.emplace(tag).second)
            Log::Report(fmt::format("{} has no pool \"{}\"", Object().name, tag));
        return nullptr;
    }
    objectNumber = entry->second;
    Pool& pool = pools[objectNumber];

    // The handle is tested first, since a copy may have been destroyed while its entry stays in
    // the list.
    const auto free =
        std::ranges::find_if(pool.PooledObjects, [](const SceneObject* copy) { return copy && !copy->IsActive(); });
    if (free == pool.PooledObjects.end() && !willGrow)
        return nullptr;
    SceneObject& copy = free != pool.PooledObjects.end() ? **free : AddCopy(pool);

    // A free copy may still be switched on, under an inactive parent. It must not wake before it is in place.
    copy.SetActive(false);
    copy.SetParent(parentInUse_, SceneObject::Keep::LocalPlace);
    copy.SetLocalScale(pool.templateScale);
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    // Activation follows placing, and OnObjectSpawn follows both, so a copy starts its new life
    // where it belongs.
    copy.SetActive(true);
    if (auto* pooled = copy.Get<IPooledObject>())
        pooled->OnObjectSpawn();
    return &copy;
}

SceneObject* ObjectPooler::ShowEffect(std::string_view tag, Vec2 position, float seconds, float scale)
{
    SceneObject* effect = GetPooledObject(tag, position);
    if (effect) {
        // Multiplies the template's scale, which GetPooledObject has just restored, so repeated
        // use of one copy does not build up.
        effect->SetLocalScale(effect->LocalScale() * scale);
        DisableParticleSystem(*effect, seconds);
    }
    return effect;
}

void ObjectPooler::DisableParticleSystem(SceneObject& particleGB, float duration)
{
    // Holds a handle rather than a reference, because the object may be destroyed before the time
    // is up.
    After(duration, [object = Handle(&particleGB)] {
        if (object)
            object->SetActive(false);
    });
}

bool ObjectPooler::HasPool(std::string_view tag) const
{
    // Searches the authored list and not the index, so the answer does not depend on OnCreate
    // having run.
    return std::ranges::find(pools, tag, &Pool::tag) != pools.end();
}

void TakeBack(SceneObject* copy, const SceneObject& carrier)
{
    // Being below the carrier is the proof that the copy is still its own, as a new hand-out moves
    // a copy to another parent.
    if (copy && copy->IsWithin(carrier)) {
        copy->SetActive(false);
        copy->SetParent(GameManager::pooledObjectsParent);
    }
}

void ExpectPool(std::string_view poolerName, std::string_view tag)
{
    if (!FindComponent<ObjectPooler>(poolerName).HasPool(tag))
        throw ContentError(fmt::format("{} has no pool \"{}\"", poolerName, tag));
}

} // namespace qw
