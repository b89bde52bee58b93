/*
 * Makes copies of a template by building its blueprint below a parent, or below the root of the
 * scene tree if there is none. The copy's activity is refreshed last, once it is complete.
 */
#include "platform/content/template.h"

#include "platform/content/blueprint.h"
#include "platform/content/content_library.h"
#include "platform/scene/scene_tree.h"
#include "platform/scene/world.h"

namespace qw {
namespace {

SceneObject& BuildIn(Blueprint* blueprint, SceneObject* parent)
{
    Expect(blueprint != nullptr, "a template that is not empty");
    return blueprint->Build(parent ? *parent : World::Current().Tree().Root());
}

} // namespace

Template Template::Named(std::string_view name)
{
    return ContentLibrary::Current().TemplateNamed(name);
}

const std::string& Template::Name() const
{
    // The template must not be empty: Format tests that before it calls this.
    return blueprint_->Top().setup.name;
}

SceneObject& Template::Instantiate(SceneObject* parent) const
{
    SceneObject& copy = BuildIn(blueprint_.get(), parent);
    World::Current().Tree().RefreshActivity(copy);
    return copy;
}

SceneObject& Template::Instantiate(Vec2 position, float rotation, SceneObject* parent) const
{
    SceneObject& copy = BuildIn(blueprint_.get(), parent);
    // Placed before the refresh, so that whatever the refresh sets off finds the copy in its final
    // place.
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    World::Current().Tree().RefreshActivity(copy);
    return copy;
}

Template TextForm<Template>::Parse(std::string_view text)
{
    // Empty text stands for no template, in both directions.
    return text.empty() ? Template{} : Template::Named(text);
}
std::string TextForm<Template>::Format(const Template& value)
{
    return value ? value.Name() : "";
}

} // namespace qw
