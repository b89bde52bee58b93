#pragma once

#include <cstdint>
#include <string_view>

namespace qw {

/// One of at most 32 named groups of scene objects, by which physics filters.
struct Layer {
    static constexpr int kCount = 32;

    int index = 0; ///< 0 is "Default".

    static Layer Named(std::string_view name);
    std::string_view Name() const;
    bool operator==(const Layer&) const = default;
};

/// A set of layers.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    /// The layers named, with blanks between them.
    static LayerMask Of(std::string_view names);
    bool Contains(Layer layer) const { return (bits >> layer.index) & 1u; }
};

} // namespace qw
