#pragma once

#include "platform/content/markup.h"
#include "platform/scene/layer.h"

#include <array>

namespace qw {

/// The layers that colliders may be on, and which of them meet. Meeting is mutual.
class LayerTable {
public:
    static constexpr std::string_view kFile = "config/layers.xml";

    /// From elements such as <Layer name="Shots" meets="Targets Walls"/>.
    explicit LayerTable(const Markup& root);

    bool Has(Layer layer) const { return known_.Contains(layer); }
    LayerMask MetBy(Layer layer) const { return met_[layer.index]; }

private:
    LayerMask known_;
    std::array<LayerMask, Layer::kCount> met_;
};

} // namespace qw
