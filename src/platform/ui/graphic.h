#pragma once

#include "platform/ui/widget.h"

namespace qw {

/// A widget that fills its object's rectangle with something to see. Disabling it leaves the children alone.
class Graphic : public Widget {
    QW_COMPONENT(Graphic, Widget)

    Color color;
    /// A touch on it goes to the nearest button, trigger or scroll view at or above it, and to nothing behind it.
    bool takesTouches = true;
    /// A smaller graphic takes touches as if it were this wide and high.
    float minTouchSize = 0.0f;

    Rect TouchArea() const;
};

} // namespace qw
