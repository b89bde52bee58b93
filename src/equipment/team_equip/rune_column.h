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
    /// Only the side after an upgrade has these: the colours of a value that it raised or kept, and of one it lowered.
    Color gainColor, lossColor;

    void ShowForUpgrade(const CurrentRuneInfo& rune);
    /// Colours the values shown by how they compare with the same stats before the upgrade.
    void ColourChangesFrom(const CurrentRuneInfo& before, const CurrentRuneInfo& after);
    void ShowForTransformation(const CurrentRuneInfo& rune);
    /// What a transformation is still to roll.
    void ShowUnknown(int runeType);

private:
    void ShowOptions(const CurrentRuneInfo& rune, const std::string& sign);
    void ShowPerk(int runeType, std::string title, std::string level);
};

} // namespace qw
