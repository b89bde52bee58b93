/*
 * Reads XML with pugixml into a Markup tree whose elements know their file and line. Read loads an
 * asset and passes it to Parse, which converts the root and, depth first, what is below it. One
 * LineCounter serves the whole document, so places must be asked for in document order. Bad input
 * ends in a ContentError.
 */
#include "platform/content/markup.h"

#include "platform/base/assets.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>

namespace qw {
namespace {

// Turns offsets, asked for in rising order, into lines.
class LineCounter {
public:
    LineCounter(std::string_view text, std::string_view file) : text_(text), where_(SourceLocation::At(file, 1)) {}

    SourceLocation At(ptrdiff_t offset)
    {
        for (; counted_ < std::min(offset, std::ssize(text_)); ++counted_)
            where_.line += text_[counted_] == '\n';
        return where_;
    }

private:
    std::string_view text_;
    SourceLocation where_;
    ptrdiff_t counted_ = 0;
};

Markup Convert(pugi::xml_node node, LineCounter& lines)
{
    Markup element{.tag = node.name(), .where = lines.At(node.offset_debug())};
    for (const pugi::xml_attribute attribute : node.attributes()) {
        // pugixml accepts repeated attributes, so they are caught here.
        if (element.Find(attribute.name()))
            element.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
        element.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node child : node.children()) {
        // By default pugixml drops comments and blank text, so neither ends up here.
        if (child.type() != pugi::node_element)
            throw ContentError(lines.At(child.offset_debug()), "expected an element, not loose text");
        element.children.push_back(Convert(child, lines));
    }
    return element;
}

} // namespace

Markup Markup::Parse(std::string_view text, std::string_view fileName)
{
    LineCounter lines(text, fileName);
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result)
        throw ContentError(lines.At(result.offset), result.description());
    return Convert(document.document_element(), lines);
}

Markup Markup::Read(std::string_view assetName)
{
    return Parse(Assets::ReadText(assetName), fmt::format("assets/{}", assetName));
}

const std::string* Markup::Find(std::string_view name) const
{
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

const std::string& Markup::Require(std::string_view name) const
{
    const std::string* value = Find(name);
    if (!value)
        Fail(fmt::format("<{}> needs \"{}\"", tag, name));
    return *value;
}

} // namespace qw
