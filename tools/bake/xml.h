#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace qw::bake {

bool HasClass(pugi::xml_node element, std::string_view name);

/// All the elements below `root`, in document order.
std::vector<pugi::xml_node> ElementsBelow(pugi::xml_node root);

void SetAttribute(pugi::xml_node element, const char* name, const std::string& value);

std::string ToText(pugi::xml_node node);

} // namespace qw::bake
