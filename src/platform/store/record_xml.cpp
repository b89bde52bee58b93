/*
 * Converts a described record to XML text and back by walking its type information. WriteRecordXml
 * has Write build a tree from the value and prints it; ReadRecordXml parses the text, checks the
 * root, and has Read descend the tree and the value together until ReadValue parses a leaf.
 * Reading changes the record in place, so an error midway leaves the earlier fields already set.
 */
#include "platform/store/record_xml.h"

#include "platform/content/describe.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <cmath>
#include <iterator>

namespace qw {
namespace {

using Kind = TypeInfo::Kind;

// The declared encoding is part of the save format; the text itself is held as UTF-8, like every other.
constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n";
constexpr const char* kIndent = "  ";

template <class T>
T* As(ValueRef value)
{
    // Types are compared by the address of their TypeInfo; a mismatch gives null, so callers can
    // try one type after another.
    return value.type == &TypeOf<T>() ? static_cast<T*>(value.address) : nullptr;
}

std::string TextOf(ValueRef value)
{
    // These spellings survive the way back, because ParseNumber's from_chars accepts them in any
    // letter case.
    if (const float* number = As<float>(value); number && !std::isfinite(*number))
        return std::isnan(*number) ? "NaN" : *number > 0 ? "INF" : "-INF";
    return value.Format();
}

void Write(ValueRef value, pugi::xml_node element)
{
    const TypeInfo& type = *value.type;
    const auto append = [&](std::string_view name) { return element.append_child(std::string(name).c_str()); };
    if (type.kind == Kind::Record) {
        for (size_t i = 0; i < type.fields.size(); ++i)
            Write(value.Child(i), append(type.fields[i].name));
    } else if (type.kind == Kind::List) {
        // Entry names matter only to the written format: Read matches entries by position.
        const std::string_view entryName = &type.element() == &TypeOf<bool>() ? "boolean" : type.element().name;
        for (size_t i = 0; i < type.size(value.address); ++i)
            Write(value.Child(i), append(entryName));
    } else {
        element.text() = TextOf(value).c_str();
    }
}

void ReadValue(ValueRef value, pugi::xml_node element)
{
    const std::string_view text = element.text().get();
    try {
        if (int* whole = As<int>(value))
            ParseStored(text, *whole);
        else if (float* number = As<float>(value))
            ParseStored(text, *number);
        else if (bool* flag = As<bool>(value))
            ParseStored(text, *flag);
        else
            value.Parse(text);
    } catch (const std::runtime_error& error) {
        // The path tells which element failed, as in "expected a whole number in /Root/field".
        throw StoredTextError(fmt::format("{} in {}", error.what(), element.path()));
    }
}

void Read(ValueRef value, pugi::xml_node element)
{
    const TypeInfo& type = *value.type;
    if (type.kind == Kind::Record) {
        for (const pugi::xml_node child : element) {
            // Unknown elements are skipped, and a field without an element keeps the value it had.
            if (const FieldInfo* field = type.FindField(child.name()))
                Read(value.Child(field - type.fields.data()), child);
        }
    } else if (type.kind == Kind::List) {
        // A resizable list first takes the number of child nodes, so an empty element empties it.
        // In a fixed array of 3, a fourth entry is ignored, and with two entries the third element
        // stays as it was.
        if (!type.hasFixedLength)
            type.reset(value.address, std::distance(element.begin(), element.end()));
        pugi::xml_node entry = element.first_child();
        for (size_t i = 0; entry && i < type.size(value.address); ++i, entry = entry.next_sibling())
            Read(value.Child(i), entry);
    } else {
        ReadValue(value, element);
    }
}

struct StringWriter final : pugi::xml_writer {
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }

    std::string text{kDeclaration};
};

} // namespace

std::string detail::WriteRecordXml(ValueRef record)
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(std::string(record.type->name).c_str());
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    Write(record, root);

    StringWriter writer;
    // Printing the root alone emits no declaration; the writer's text already starts with it.
    root.print(writer, kIndent);
    writer.text.pop_back(); // The line break after the root.
    // A member is not moved implicitly on return, so without the move the text would be copied.
    return std::move(writer.text);
}

void detail::ReadRecordXml(ValueRef record, std::string_view text)
{
    pugi::xml_document document;
    // The encoding is stated because the text is UTF-8 although its declaration says utf-16.
    if (const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        !result)
        throw StoredTextError(result.description());
    const pugi::xml_node root = document.document_element();
    // Default parsing drops comments, so one after the root does not count as a sibling.
    if (root.name() != record.type->name || root.next_sibling())
        throw StoredTextError(fmt::format("expected one <{}>", record.type->name));
    Read(record, root);
}

} // namespace qw
