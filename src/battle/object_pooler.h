#pragma once

#include "battle/pooled_object.h"
#include "platform/content/record.h"
#include "platform/content/template.h"
#include "platform/scene/component.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace qw {

/// Keeps copies of the objects that a battle needs by the hundred, one pool for each tag, and hands out whichever is
/// not in use. An object goes back simply by being deactivated.
class ObjectPooler : public Component {
    QW_COMPONENT(ObjectPooler, Component)

    struct Pool {
        QW_RECORD(Pool)

        std::string tag;
        Template templateObject;
        /// Copies made at the start. Making the first also checks the template.
        int size = 1;

        std::vector<Handle<SceneObject>> PooledObjects;
        Vec2 templateScale{1.0f};
    };

    /// The pool of the last hand-out.
    int objectNumber = 0;
    std::vector<Pool> pools;
    bool willGrow = true;

    /// An active copy at the template's scale, under the pooled objects' parent, that has reset itself. None if no pool
    /// bears the tag, or if all its copies are in use and it may not grow.
    SceneObject* GetPooledObject(std::string_view tag, Vec2 position, float rotation = 0.0f);

    /// As `GetPooledObject`, for a caller that goes on to write the stats of the copy's T.
    template <class T>
    T* Spawn(std::string_view tag, Vec2 position, float rotation = 0.0f)
    {
        SceneObject* copy = GetPooledObject(tag, position, rotation);
        return copy ? &copy->Require<T>() : nullptr;
    }

    /// Hands out a copy, enlarged by `scale`, and takes it back after `seconds`.
    SceneObject* ShowEffect(std::string_view tag, Vec2 position, float seconds, float scale = 1.0f);

    /// Deactivates the object after `duration` seconds of game time, whatever has become of it by then.
    void DisableParticleSystem(SceneObject& particleGB, float duration);

    bool HasPool(std::string_view tag) const;

    void Validate() const override;
    void OnCreate() override;
    void OnStart() override;

private:
    SceneObject& AddCopy(Pool& pool);

    Handle<SceneObject> parentInUse_;
    std::unordered_map<std::string_view, int> poolByTag_;
    std::unordered_set<std::string> unknownTags_;
};

/// Sends back to its pool a copy that `carrier` took along, unless it has left the carrier since: one that ended by
/// itself, or with a battle, may be somebody else's by now.
void TakeBack(SceneObject* copy, const SceneObject& carrier);

/// For `Validate`: stops the load unless the pooler of that name (see `Poolers`) has a pool for an authored tag.
void ExpectPool(std::string_view poolerName, std::string_view tag);

} // namespace qw
