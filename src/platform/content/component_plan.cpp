/*
 * Writes authored text and markup into a component's prototype, and checks that nothing required
 * is left out. A Cursor walks from the component to a field by index and remembers the steps.
 * Plain values are parsed into the prototype at once, while references and events are kept as
 * links with those steps, for the blueprint to resolve when all objects are known. Nested calls to
 * Locating let the innermost place name an error.
 */
#include "platform/base/strings.h"
#include "platform/content/content_library.h"
#include "platform/content/object_plan.h"

#include <fmt/format.h>

#include <algorithm>

namespace qw {
namespace {

using Kind = TypeInfo::Kind;

// A place inside a component's prototype that is being authored.
class Cursor {
public:
    explicit Cursor(ComponentPlan& plan) : plan_(&plan), value_(ValueRef::Of(*plan.prototype)) {}

    Cursor At(std::string_view path) const
    {
        Cursor cursor = *this;
        for (const std::string_view step : Split(path, "."))
            cursor = cursor.Child(cursor.value_.StepIndex(step));
        return cursor;
    }

    // Later text replaces earlier links, so an empty text removes a reference or an event's calls.
    // A list of references is one link that holds the whole text.
    void Assign(const std::string& text, SourceLocation where) const
    {
        ForgetLinks();
        const TypeInfo& type = *value_.type;
        const Kind kind = type.kind == Kind::List ? type.element().kind : type.kind;
        if (kind != Kind::Reference && type.kind != Kind::Event)
            value_.Parse(text);
        else if (!text.empty())
            plan_->links.push_back({steps_, text, where});
    }

    // The order of the cases matters: a record comes first because a "value" attribute on it names
    // one of its own fields, whereas on other kinds it holds the whole value.
    void Assign(const Markup& element) const
    {
        Locating(element.where, element.tag, [&] {
            if (value_.type->kind == Kind::Record)
                AssignRecord(element);
            else if (element.children.empty() && element.Find("value"))
                Assign(element.Require("value"), element.where);
            else if (value_.type->kind == Kind::List)
                AssignList(element);
            else if (value_.type->kind == Kind::Template && element.children.size() == 1)
                *static_cast<Template*>(value_.address) = ContentLibrary::Current().Compile(element.children.front());
            else
                element.Fail(fmt::format("<{}> needs \"value\"", element.tag));
        });
    }

private:
    Cursor Child(size_t index) const
    {
        // A list has rows instead of fields, so its kind must be tested before the index is used
        // on `fields`.
        if (value_.type->kind != Kind::List && value_.type->fields[index].use == FieldInfo::Use::State)
            throw ContentError("is running state, which cannot be authored");
        // Only the first step is noted, once, because a copy takes over whole fields of the
        // component: authoring row 2 of field 4 records 4.
        if (steps_.empty() && !std::ranges::count(plan_->authoredFields, index))
            plan_->authoredFields.push_back(index);
        Cursor child = *this;
        child.value_ = value_.Child(index);
        child.steps_.push_back(index);
        return child;
    }

    // What is authored later replaces what a template authored at or below the same place.
    void ForgetLinks() const
    {
        // The steps match if they begin the link's own: {2} drops links at {2} and {2, 0} but
        // keeps {1}.
        std::erase_if(plan_->links, [&](const LinkPlan& link) {
            return std::ranges::mismatch(steps_, link.steps).in1 == steps_.end();
        });
    }

    // Children come after attributes, so a child wins where both author the same field. Either
    // name may be a dotted path.
    void AssignRecord(const Markup& element) const
    {
        for (const Markup::Attribute& attribute : element.attributes)
            Locating(element.where, attribute.name, [&] { At(attribute.name).Assign(attribute.value, element.where); });
        for (const Markup& field : element.children)
            Locating(field.where, field.tag, [&] { At(field.tag).Assign(field); });
    }

    void AssignList(const Markup& element) const
    {
        Expect(element.attributes.empty(), "rows inside a list, not attributes on it");
        // The rows replace a template's rows rather than add to them, so links into the old rows
        // must go as well.
        ForgetLinks();
        value_.type->reset(value_.address, element.children.size());
        for (size_t i = 0; i < element.children.size(); ++i)
            Child(i).Assign(element.children[i]);
    }

    ComponentPlan* plan_;
    ValueRef value_;
    std::vector<size_t> steps_;
};

} // namespace

void ComponentPlan::Assign(std::string_view path, const std::string& text, SourceLocation at)
{
    Locating(at, path, [&] { Cursor(*this).At(path).Assign(text, at); });
}

void ComponentPlan::Assign(const Markup& element)
{
    Locating(element.where, element.tag, [&] { Cursor(*this).At(element.tag).Assign(element); });
}

// Must run once all authoring is done, as a later assignment may supply or clear a link.
void ComponentPlan::CheckComplete() const
{
    const TypeInfo& type = prototype->Type();
    for (size_t i = 0; i < type.fields.size(); ++i) {
        const FieldInfo& field = type.fields[i];
        if (field.use != FieldInfo::Use::Authored)
            continue;
        const TypeInfo& fieldType = field.type();
        const bool isLink = fieldType.kind == Kind::Reference ||
                            (fieldType.kind == Kind::List && fieldType.element().kind == Kind::Reference);
        const auto isLinked = [&] {
            // A reference is still unbound in the prototype, so a recorded link that starts at the
            // field is what shows it was authored.
            return std::ranges::any_of(links, [i](const LinkPlan& link) { return link.steps.front() == i; });
        };
        const auto hasTemplate = [&] { return bool(*static_cast<Template*>(field.address(prototype.get()))); };
        // Thrown with the component's own place, which outer calls to Locating leave as it is.
        if ((isLink && !isLinked()) || (fieldType.kind == Kind::Template && !hasTemplate()))
            throw ContentError(where, fmt::format("{} needs \"{}\"", type.name, field.name));
    }
}

} // namespace qw
