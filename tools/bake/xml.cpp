/*
 * Small helpers over pugixml for finding elements, testing classes, setting attributes and
 * printing.
 */
#include "bake/xml.h"

#include <sstream>

namespace qw::bake {
namespace {

void CollectElements(pugi::xml_node parent, std::vector<pugi::xml_node>& elements)
{
    for (const pugi::xml_node child : parent) {
        if (child.type() == pugi::node_element) {
            elements.push_back(child);
            // Descending right after adding the child, before its next sibling, gives document
            // order.
            CollectElements(child, elements);
        }
    }
}

} // namespace

bool HasClass(pugi::xml_node element, std::string_view name)
{
    const pugi::xml_attribute classes = element.attribute("class");
    if (!classes)
        return false;
    // Spaces around both sides make whole words match: "part" is found in "toon part" but not in
    // "party".
    const auto spaced = [](std::string_view words) { return ' ' + std::string(words) + ' '; };
    return spaced(classes.value()).find(spaced(name)) != std::string::npos;
}

std::vector<pugi::xml_node> ElementsBelow(pugi::xml_node root)
{
    std::vector<pugi::xml_node> elements;
    CollectElements(root, elements);
    return elements;
}

void SetAttribute(pugi::xml_node element, const char* name, const std::string& value)
{
    // Removing the old attribute first keeps the name from appearing twice; the new one goes to
    // the end.
    element.remove_attribute(name);
    element.append_attribute(name) = value.c_str();
}

std::string ToText(pugi::xml_node node)
{
    std::ostringstream text;
    node.print(text, "  ");
    return text.str();
}

} // namespace qw::bake
