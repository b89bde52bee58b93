#pragma once

#include "core/records.h"
#include "platform/scene/component.h"

namespace qw {

class Image;
class Text;

/// All that there is to know of one runestone, as the popups of a socket, of the storage and of the forge show it.
class RuneSheet : public Component {
    QW_COMPONENT(RuneSheet, Component)

    Handle<Image> runestoneBackgroundImage, runestoneImage, runestonePerkImage;
    Handle<Text> runestoneTitleText;
    Handle<Image> runestoneTierBackground;
    Handle<Text> runestoneTierText, runestonePerkText;
    Handle<Text> runestoneBasicDamageTitleText, runestoneBasicDamageAmountText;
    std::array<Handle<Text>, kRuneOptionLines> runestoneOptionTitleText, runestoneOptionAmountText;

    void Show(const CurrentRuneInfo& rune);
};

} // namespace qw
