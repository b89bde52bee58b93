#pragma once

#include "platform/ui/widget.h"

namespace qw {

/// The children of its object are seen and touched only inside the object's rectangle.
class Mask : public Widget {
    QW_COMPONENT(Mask, Widget)

    bool ClipsChildren() const override { return true; }
};

} // namespace qw
