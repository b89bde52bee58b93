/*
 * Builds the table of known layers and of which meet which from markup. Names are gathered first,
 * so a row may meet a layer that is listed further down.
 */
#include "platform/physics/layer_table.h"

#include "platform/base/strings.h"

#include <fmt/format.h>

namespace qw {

LayerTable::LayerTable(const Markup& root)
{
    for (const Markup& row : root.children)
        known_.bits |= LayerMask::Of(row.Require("name")).bits;

    for (const Markup& row : root.children) {
        const Layer layer = Layer::Named(row.Require("name"));
        if (row.attributes.size() == 1)
            continue;
        for (const std::string_view name : Split(row.Require("meets"))) {
            const Layer other = Layer::Named(name);
            if (!Has(other))
                row.Fail(fmt::format("there is no layer \"{}\"", name));
            // If layer 2 names 5, entry 2 gets bit 5 and entry 5 gets bit 2.
            met_[layer.index].bits |= 1u << other.index;
            met_[other.index].bits |= 1u << layer.index;
        }
    }
}

} // namespace qw
