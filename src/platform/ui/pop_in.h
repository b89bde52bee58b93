#pragma once

#include "platform/ui/widget.h"

namespace qw {

/// Makes its object swell and fade into view whenever it is shown, in real time.
class PopIn : public Widget {
    QW_COMPONENT(PopIn, Widget)

    /// 1 only fades.
    float fromScale = 0.8f;
    float seconds = 0.22f;

    void Validate() const override;
    void OnEnable() override { shownAt_ = Time::RealNow(); }
    void Affect(Look& look) const override;

private:
    double shownAt_ = 0.0;
};

} // namespace qw
