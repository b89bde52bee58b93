#pragma once

#include "platform/ui/arranger.h"

namespace qw {

/// Sizes its object to the Text on it: the height for its present width, or the width of its one line.
class TextFit : public Arranger {
    QW_COMPONENT(TextFit, Arranger)

    bool fitWidth = false;
    bool fitHeight = false;
    /// A longer text shrinks instead.
    float maxWidth = 1800.0f;

    void Validate() const override;

protected:
    void Arrange() override;
};

} // namespace qw
