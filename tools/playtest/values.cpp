/*
 * Turns short text names into reads, writes, comparisons and calls on the running scene and the
 * preference store, with values passing in and out as text. A name is first split at a colon: a
 * prefix picks the source, and a name without one is taken as a component class and a field path.
 * Object paths are resolved by walking the scene tree afresh for each call, so nothing is cached
 * here between calls. Names that cannot be resolved end in Fail, which throws.
 */
#include "playtest/values.h"

#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "platform/content/text_form.h"
#include "platform/content/type_info.h"
#include "platform/scene/scene_tree.h"
#include "platform/scene/world.h"
#include "platform/store/preference_store.h"
#include "platform/ui/text.h"
#include "playtest/inspect.h"

#include <fmt/format.h>

#include <algorithm>

namespace qw {
namespace {

// Being noreturn lets functions such as ReadValue and Compare end in a call to this without a
// return value.
[[noreturn]] void Fail(const std::string& why)
{
    throw std::runtime_error(why);
}

// Visits depth first, each parent before its children; `top` itself is not visited.
template <class Visit>
void ForEachBelow(const SceneObject& top, const Visit& visit)
{
    for (SceneObject* child : top.Children()) {
        visit(*child);
        ForEachBelow(*child, visit);
    }
}

// Matches from the end of the path upwards. The last name must fit the object itself, while the
// others may skip ancestors: "a/c" fits c in a/b/c, because b is passed over and a then uses up
// the path. The path must not be empty, since back() is called at once.
bool IsAt(const SceneObject& object, std::span<const std::string_view> path)
{
    if (!MatchesPattern(object.name, path.back()))
        return false;
    path = path.first(path.size() - 1);
    for (const SceneObject* above = object.Parent(); above && !path.empty(); above = above->Parent())
        if (MatchesPattern(above->name, path.back()))
            path = path.first(path.size() - 1);
    return path.empty();
}

// A hidden child is skipped with its whole subtree, so a match has active objects all the way up
// to `top`.
SceneObject* FindShownBelow(const SceneObject& top, std::span<const std::string_view> path)
{
    for (SceneObject* child : top.Children())
        if (child->IsActive())
            if (SceneObject* match = IsAt(*child, path) ? child : FindShownBelow(*child, path))
                return match;
    return nullptr;
}

// Follows the base types too, so the name of a base class finds a component of a derived one.
Component* ComponentOfType(const SceneObject& object, std::string_view typeName)
{
    for (const auto& component : object.Components())
        for (const TypeInfo* type = &component->Type(); type; type = type->base)
            if (type->name == typeName)
                return component.get();
    return nullptr;
}

// A manager, or else the first component of that class, an active one if there is any.
Component& ComponentNamed(std::string_view typeName)
{
    // An object directly below the root that bears the class name and holds such a component wins
    // at once, even if it is inactive.
    const SceneObject& root = World::Current().Tree().Root();
    for (const SceneObject* top : root.Children())
        if (Component* manager = top->name == typeName ? ComponentOfType(*top, typeName) : nullptr)
            return *manager;

    // False sorts before true, so `best` is replaced only when it is inactive and the new match is
    // active. The first active match therefore stays, and without one the first match does.
    Component* best = nullptr;
    ForEachBelow(root, [&](const SceneObject& object) {
        if (Component* match = ComponentOfType(object, typeName);
            match && (!best || best->IsActive() < match->IsActive()))
            best = match;
    });
    if (!best)
        Fail(fmt::format("there is no {} in the scene", typeName));
    return *best;
}

// Splits at the first separator only: "A.b.c" gives "A" and "b.c". Without a separator the first
// part is empty and the second is the whole name. Both parts are views into `name`.
std::pair<std::string_view, std::string_view> SplitAt(std::string_view name, char separator)
{
    const size_t at = name.find(separator);
    return at == name.npos ? std::pair{std::string_view{}, name} : std::pair{name.substr(0, at), name.substr(at + 1)};
}

ValueRef FieldNamed(std::string_view name)
{
    const auto [typeName, path] = SplitAt(name, '.');
    if (typeName.empty())
        Fail(fmt::format("expected Class.field, not \"{}\"", name));
    return ValueRef::Of(ComponentNamed(typeName)).At(path);
}

// A key that is not stored reads as empty text, not as an error.
std::string ReadPreference(std::string_view key)
{
    const PreferenceValue* value = PreferenceStore::Current().Find(key);
    return value ? std::visit([]<class T>(const T& held) { return TextForm<T>::Format(held); }, *value) : "";
}

// A key keeps its type; a new one takes the type that the text looks like.
void WritePreference(std::string_view key, std::string_view text)
{
    // Up to the visit below, `value` only carries the type to parse into; its content is
    // overwritten. Whole numbers are tried before fractions, so a new key given "12" becomes an
    // int, while a key that already holds a float stays one.
    PreferenceValue value = std::string();
    if (const PreferenceValue* known = PreferenceStore::Current().Find(key))
        value = *known;
    else if (text == "true" || text == "false")
        value = false;
    else if (ParseInt(text))
        value = 0;
    else if (ParseFloat(text))
        value = 0.0f;
    std::visit([&]<class T>(T& held) { held = TextForm<T>::Parse(text); }, value);
    PreferenceStore::Current().Set(key, value);
}

std::string ReadText(std::string_view path)
{
    const Text* text = ObjectAt(path).GetInChildren<Text>();
    if (!text)
        Fail(fmt::format("{} has no text", path));
    return std::string(text->Shown());
}

} // namespace

std::vector<SceneObject*> ObjectsAt(std::string_view path)
{
    const auto names = Split(path, "/");
    std::vector<SceneObject*> matches;
    ForEachBelow(World::Current().Tree().Root(), [&](SceneObject& object) {
        if (!names.empty() && IsAt(object, names))
            matches.push_back(&object);
    });
    return matches;
}

SceneObject* FindShown(std::string_view path)
{
    const auto names = Split(path, "/");
    return names.empty() ? nullptr : FindShownBelow(World::Current().Tree().Root(), names);
}

// The full search runs only if no match is shown, so the fallback is the first hidden one in scene
// order.
SceneObject& ObjectAt(std::string_view path)
{
    if (SceneObject* shown = FindShown(path))
        return *shown;
    const std::vector<SceneObject*> matches = ObjectsAt(path);
    if (matches.empty())
        Fail(fmt::format("there is no object \"{}\"", path));
    return *matches.front();
}

// The colon is looked for before any dot, so "pref:a.b" reads the preference "a.b" and not a
// field.
std::string ReadValue(std::string_view name)
{
    const auto [kind, subject] = SplitAt(name, ':');
    if (kind.empty())
        return FieldNamed(name).Format();
    if (kind == "pref")
        return ReadPreference(subject);
    if (kind == "text")
        return ReadText(subject);
    // One shown match is enough for true, as ObjectAt prefers it. A path that matches nothing
    // throws instead of giving false.
    if (kind == "shown")
        return TextForm<bool>::Format(ObjectAt(subject).IsActive());
    if (kind == "tagged")
        return std::to_string(SceneObject::FindAllTagged(subject).size());
    // Rounded to two decimals, so a later comparison sees 4.496 as 4.50.
    if (kind == "contrast")
        return fmt::format("{:.2f}", ContrastBehind(ObjectAt(subject).Require<Text>()));
    Fail(fmt::format("expected pref:, text:, shown:, tagged: or contrast:, not \"{}:\"", kind));
}

void WriteValue(std::string_view name, std::string_view text)
{
    const auto [kind, subject] = SplitAt(name, ':');
    if (kind.empty())
        FieldNamed(name).Parse(text);
    else if (kind == "pref")
        WritePreference(subject, text);
    else
        Fail(fmt::format("{} can only be read", name));
}

bool Compare(std::string_view left, std::string_view comparison, std::string_view right)
{
    // Whole numbers and fractions both become double, so "1" equals "1.0".
    const auto number = [](std::string_view text) -> std::optional<double> {
        if (const std::optional<int> whole = ParseInt(text))
            return *whole;
        return ParseFloat(text);
    };
    // Handled before the numbers, as a plain search in the text: "12" has "2".
    if (comparison == "has")
        return left.find(right) != left.npos;
    const std::optional<double> a = number(left), b = number(right);
    // Unless both sides are numbers, the texts themselves are compared. The outer == turns the
    // result round for "!=".
    if (comparison == "==" || comparison == "!=")
        return (a && b ? *a == *b : left == right) == (comparison == "==");
    if (!a || !b)
        Fail(fmt::format("\"{}\" and \"{}\" are not both numbers", left, right));
    // ">=" is computed as not "<": for 3 and 3, "<" is false, which equals the false on the right,
    // so the result is true.
    if (comparison == "<" || comparison == ">=")
        return (*a < *b) == (comparison == "<");
    if (comparison == ">" || comparison == "<=")
        return (*a > *b) == (comparison == ">");
    Fail(fmt::format("\"{}\" is no comparison", comparison));
}

std::string CallOperation(std::string_view name, std::span<const std::string> arguments)
{
    const auto [typeName, operation] = SplitAt(name, '.');
    if (typeName.empty())
        Fail(fmt::format("expected Class.Operation, not \"{}\"", name));
    Component& component = ComponentNamed(typeName);
    // Overloads are told apart by the number of their arguments.
    for (const OperationInfo& overload : component.Type().operations)
        if (overload.name == operation && overload.parameters.size() == arguments.size())
            return overload.Call(component, arguments);
    // Reached when no listed overload takes this many arguments; the lookup then goes by name
    // alone.
    return component.Type().Operation(operation).Call(component, arguments);
}

} // namespace qw
