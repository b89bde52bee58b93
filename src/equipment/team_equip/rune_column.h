#pragma once

#include "core/records.h"
#include "platform/scene/component.h"

namespace qw {

class Text;

/// One side of the forge's before-and-after popups.
class RuneColumn : public Component {
    QW_COMPONENT(RuneColumn, Component)

    /// Only the popup of an upgrade has these three.
    Handle<Text> tierText, titleDamageText, damageText;
    std::array<Handle<Text>, kRuneOptionLines> titleOptionText, optionAmountText;
    Handle<Text> titlePerkText, levelPerkText;

    void ShowForUpgrade(const CurrentRuneInfo& rune);
    void ShowForTransformation(const CurrentRuneInfo& rune);
    /// What a transformation is still to roll.
    void ShowUnknown(int runeType);

private:
    void ShowOptions(const CurrentRuneInfo& rune, const std::string& sign);
    void ShowPerk(int runeType, std::string title, std::string level);
};

} // namespace qw
