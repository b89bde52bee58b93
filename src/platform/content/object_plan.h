#pragma once

#include "platform/content/markup.h"
#include "platform/content/record.h"
#include "platform/content/type_info.h"
#include "platform/scene/component.h"

#include <optional>

namespace qw {

/// The attributes that belong to a scene object rather than to one of its components.
struct ObjectSetup : Placement {
    QW_RECORD(ObjectSetup)

    std::string name, tag;
    Layer layer;
    bool active = true;
};

/// An authored handle, list of handles or event, which can be bound only when the objects exist.
struct LinkPlan {
    std::vector<size_t> steps; ///< From the component down to the field: see `ValueRef::Child`.
    std::string text;
    SourceLocation where;
};

/// An authored component: its values lie, parsed and checked, in a prototype that belongs to no object.
struct ComponentPlan {
    std::unique_ptr<Component> prototype;
    std::vector<size_t> authoredFields;
    std::vector<LinkPlan> links;
    SourceLocation where;

    /// Sets the field at a dotted path from an attribute.
    void Assign(std::string_view path, const std::string& text, SourceLocation at);
    /// Sets the field that `element` is named for from its attributes and children.
    void Assign(const Markup& element);
    /// Throws if a handle or template that must be authored was not.
    void CheckComplete() const;
};

/// An authored object, with every template that it is made from already applied.
struct ObjectPlan {
    ObjectSetup setup;
    std::vector<ComponentPlan> components;
    std::vector<std::unique_ptr<ObjectPlan>> children;
    ObjectPlan* parent = nullptr;
    size_t index = 0; ///< In its blueprint, depth first.

    /// Makes this object what the expanded `element` says.
    void Read(const Markup& element);
    /// Adds the objects, components and edits that the children of the expanded `element` stand for.
    void ReadChildren(const Markup& element);

    /// The index of the first component of that type.
    std::optional<size_t> FindComponent(const TypeInfo& type) const;
    /// Whether the object is at the end of a path such as "Panel/Title": see docs/content.md.
    bool Matches(std::span<const std::string_view> path) const;
};

} // namespace qw
