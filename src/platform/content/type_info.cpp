/*
 * Reads, writes and calls into C++ objects whose types are known only through their TypeInfo. A
 * ValueRef pairs an address with such a description and touches the memory only through the
 * functions in it. A path is walked by turning each step into an index and that index into the
 * ValueRef of a child, and lists and records are formatted through their children in the same way.
 * Operations are found by name and take their arguments as texts.
 */
#include "platform/content/type_info.h"

#include "platform/base/content_error.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "platform/content/describe.h"
#include "platform/scene/component.h"

#include <fmt/format.h>

#include <algorithm>

namespace qw {
namespace {

using Kind = TypeInfo::Kind;

void CheckArgumentCount(const OperationInfo& operation, size_t count)
{
    if (count != operation.parameters.size())
        throw ContentError(
            fmt::format("{} takes {} argument(s), not {}", operation.name, operation.parameters.size(), count));
}

std::vector<std::string_view> SplitList(std::string_view text, bool needsCommas)
{
    std::vector<std::string_view> items;
    // Commas separate the items if an element may hold blanks or if the text has a comma anywhere.
    // So "0 1" is one item for a list of positions but two for a list of numbers.
    for (const std::string_view item : Split(text, needsCommas || text.find(',') != text.npos ? "," : kBlanks)) {
        // Only a whole number after the last star is a count; otherwise the star belongs to the
        // item. "false*3" gives three items and "false*0" none. A negative count must not reach
        // insert, which would take it for a huge one.
        const size_t star = item.rfind('*');
        const std::optional<int> copies = star == item.npos ? std::nullopt : ParseInt(item.substr(star + 1));
        Expect(copies.value_or(0) >= 0, "a count that is not negative");
        items.insert(items.end(), copies.value_or(1), copies ? item.substr(0, star) : item);
    }
    return items;
}

} // namespace

void OperationInfo::Check(std::span<const std::string> arguments) const
{
    CheckArgumentCount(*this, arguments.size());
    // Needs no component, so arguments can be checked before there is an object to call.
    for (size_t i = 0; i < arguments.size(); ++i)
        parameters[i]().check(arguments[i]);
}

std::string OperationInfo::Call(Component& self, std::span<const std::string> arguments) const
{
    CheckArgumentCount(*this, arguments.size());
    return invoke(self, arguments);
}

void TypeInfo::AddField(std::string_view fieldName, TypeGetter type, FieldInfo::Use use, void* (*address)(void*))
{
    fields.push_back({fieldName, type, use, address});
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const
{
    const auto found = std::ranges::find(fields, fieldName, &FieldInfo::name);
    // Points into the vector, so it holds only until another field is added.
    return found == fields.end() ? nullptr : &*found;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName) const
{
    const auto found = std::ranges::find(operations, operationName, &OperationInfo::name);
    return found == operations.end() ? nullptr : &*found;
}

const OperationInfo& TypeInfo::Operation(std::string_view operationName) const
{
    const OperationInfo* operation = FindOperation(operationName);
    if (!operation)
        throw ContentError(fmt::format("{} has no operation \"{}\"", name, operationName));
    return *operation;
}

ValueRef ValueRef::Of(Component& component)
{
    return {&component.Type(), &component};
}

size_t ValueRef::StepIndex(std::string_view step) const
{
    if (type->kind == Kind::List) {
        const int index = TextForm<int>::Parse(step);
        // The sign is tested before the cast, which would turn -1 into a very large index.
        if (index < 0 || static_cast<size_t>(index) >= type->size(address))
            throw ContentError(fmt::format("no element {} in a list of {}", index, type->size(address)));
        return index;
    }
    const FieldInfo* field = type->FindField(step);
    if (!field)
        throw ContentError(fmt::format("{} has no field \"{}\"", type->name, step));
    return field - type->fields.data();
}

ValueRef ValueRef::Child(size_t index) const
{
    // The index is not checked here: it must come from StepIndex or lie below the size.
    if (type->kind == Kind::List)
        return {&type->element(), type->at(address, index)};
    const FieldInfo& field = type->fields[index];
    return {&field.type(), field.address(address)};
}

ValueRef ValueRef::At(std::string_view path) const
{
    ValueRef value = *this;
    for (const std::string_view step : Split(path, ".[]")) {
        // A handle is followed only when another step comes after it, so a path that ends at a
        // handle gives the handle itself and not its target.
        if (value.type->follow) {
            Component* target = value.type->follow(value.address);
            Expect(target != nullptr, "a handle that is not empty");
            value = Of(*target);
        }
        value = value.Child(value.StepIndex(step));
    }
    return value;
}

void ValueRef::Parse(std::string_view text) const
{
    if (type->parse) {
        type->parse(address, text);
        return;
    }
    Expect(type->kind == Kind::List && type->element().parse, "child elements, not a text");
    const auto items = SplitList(text, type->element().hasBlanks);
    // A fixed array of another length throws here, before any item is parsed.
    type->reset(address, items.size());
    for (size_t i = 0; i < items.size(); ++i)
        Child(i).Parse(items[i]);
}

std::string ValueRef::Format() const
{
    if (type->format)
        return type->format(address);
    std::vector<std::string> pieces;
    if (type->kind == Kind::List) {
        for (size_t i = 0; i < type->size(address); ++i)
            pieces.push_back(Child(i).Format());
        // Uses the separator that SplitList expects for this type of element, so that the text can
        // be parsed again.
        return fmt::format("{}", fmt::join(pieces, type->element().hasBlanks ? ", " : " "));
    }
    for (size_t i = 0; i < type->fields.size(); ++i)
        pieces.push_back(fmt::format("{}: {}", type->fields[i].name, Child(i).Format()));
    return fmt::format("{{{}}}", fmt::join(pieces, "; "));
}

void detail::ExpectLength(size_t expected, size_t given)
{
    if (given != expected)
        throw ContentError(fmt::format("expected {} entries, not {}", expected, given));
}

TypeInfo detail::InheritType(const TypeInfo& base, std::string_view name)
{
    // The copy brings the base's fields and operations, and those added later follow them. The
    // base is kept by address, which IsA compares, so it must outlive this type. Creation is
    // cleared, since the base's function would make a base object.
    TypeInfo type = base;
    type.name = name;
    type.base = &base;
    type.create = nullptr;
    return type;
}

} // namespace qw
