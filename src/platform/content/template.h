#pragma once

#include "platform/content/text_form.h"

#include <memory>

namespace qw {

class Blueprint;
class SceneObject;

/// An authored object, with its children, from which copies are made. May be none.
class Template {
public:
    Template() = default;
    explicit Template(std::shared_ptr<Blueprint> blueprint) : blueprint_(std::move(blueprint)) {}

    /// Throws a ContentError if there is no template of that name.
    static Template Named(std::string_view name);

    explicit operator bool() const { return blueprint_ != nullptr; }
    const std::string& Name() const;

    /// A copy at the template's own place in `parent`. It is created at once, if it is active, and starts after the
    /// calling code has returned.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    /// A copy at a place in the world.
    SceneObject& Instantiate(Vec2 position, float rotation, SceneObject* parent = nullptr) const;

private:
    std::shared_ptr<Blueprint> blueprint_;
};

QW_TEXT_FORM(Template, false);

} // namespace qw
