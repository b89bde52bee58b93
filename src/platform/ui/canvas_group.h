#pragma once

#include "platform/ui/widget.h"

namespace qw {

/// Fades its object and all below it as one, and can let touches through them.
class CanvasGroup : public Widget {
    QW_COMPONENT(CanvasGroup, Widget)

    float alpha = 1.0f;
    bool takesTouches = true;

    void Affect(Look& look) const override { look.tint.a *= Clamp01(alpha); }
};

} // namespace qw
