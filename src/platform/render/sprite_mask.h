#pragma once

#include "platform/scene/component.h"

#include <limits>

namespace qw {

/// A window through which sprites are seen: a spike that rises from the ground shows only where it has come out. The
/// window is its object's rectangle, and cuts the sprite renderers that name it as their `mask`.
class SpriteMask : public Component {
    QW_COMPONENT(SpriteMask, Component)

    /// It cuts only sprites whose order lies above `backOrder`, up to `frontOrder`.
    int backOrder = std::numeric_limits<int>::min();
    int frontOrder = std::numeric_limits<int>::max();

    bool Cuts(int order) const { return IsLive() && order > backOrder && order <= frontOrder; }

    void Validate() const override;
};

} // namespace qw
