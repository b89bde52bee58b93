#pragma once

#include "platform/ui/widget.h"

namespace qw {

/// Marks a part of a popup's frame, such as its title ribbon or its close button, that only the frontmost popup shows.
/// A popup opened over another hides these parts of the one beneath, so that one title and one way out show at a time.
/// Its popup is the nearest object above it that pops in.
class PopupChrome : public Widget {
    QW_COMPONENT(PopupChrome, Widget)

    void OnEnable() override;
    void OnDisable() override;
    void Affect(Look& look) const override;

    /// Whether another popup with a frame of its own is drawn in front of this one's.
    bool IsCovered() const;

private:
    const SceneObject* Popup() const;
};

} // namespace qw
