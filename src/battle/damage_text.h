#pragma once

#include "platform/scene/component.h"

namespace qw {

class Text;

/// A number that floats up from an enemy who was hit. The enemy writes it, and puts it on the world canvas.
class DamageText : public Component {
    QW_COMPONENT(DamageText, Component)

    Handle<Text> text;
};

} // namespace qw
