#pragma once

#include <pugixml.hpp>

namespace qw::bake {

/// Rewrites the `toon` and `ink` shorthands below `root` as plain SVG.
void ApplyHouseStyle(pugi::xml_node root);

} // namespace qw::bake
