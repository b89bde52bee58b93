#pragma once

#include "platform/content/object_plan.h"

#include <unordered_map>

namespace qw {

/// A scene or template that has been read and checked, and whose references have been looked up, so that building a
/// copy parses and searches nothing.
class Blueprint {
public:
    enum class Scope {
        Scene,    ///< The element's children are the scene. Every reference must be found among them.
        Template, ///< The element is the top object. A name that it lacks is looked for in the running scene.
    };

    /// `element` is already expanded.
    Blueprint(const Markup& element, Scope scope);

    const ObjectPlan& Top() const { return top_; }

    /// Builds a copy as the last child of `parent`, bound and validated, on which no other hook has run yet. For a
    /// scene, the copy's objects become the children of `parent`, which is returned.
    SceneObject& Build(SceneObject& parent);

    /// Throws unless `scene` has everything that this template looks for outside itself.
    void CheckAgainst(const Blueprint& scene) const;

private:
    struct Target {
        const ObjectPlan* object = nullptr; ///< None for an object outside the template.
        std::string outsideName;
        std::string operation; ///< For an event.
        std::vector<std::string> arguments;
    };

    struct Link {
        const ObjectPlan* owner;
        size_t component;
        const LinkPlan* plan;
        const TypeInfo* type;
        std::vector<Target> targets;
    };

    void List(ObjectPlan& object);
    void Resolve(Link& link) const;
    Target ResolveCall(const ObjectPlan& from, std::string_view text) const;
    std::vector<Target> Search(const ObjectPlan& from, std::string_view path) const;
    static void CheckTarget(const Link& link, const Target& target, const ObjectPlan& object);
    static void Bind(const Link& link, std::span<SceneObject* const> built);

    Scope scope_;
    ObjectPlan top_;
    std::vector<const ObjectPlan*> objects_;
    std::unordered_map<std::string_view, std::vector<const ObjectPlan*>> objectsByName_;
    std::vector<Link> links_;
    bool validated_ = false;
};

} // namespace qw
