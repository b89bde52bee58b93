#pragma once

#include "platform/content/record.h"
#include "platform/render/sprite.h"
#include "platform/text/translator.h"

namespace qw {

/// A lasting effect that an arrow or a runestone gives to every shot.
struct PerkInfo {
    QW_RECORD(PerkInfo)

    std::string desc;
    int perkType = 0;
    int perkID = 0;
    Sprite defaultSprite;
    Sprite runeSprite;
    TextKey title;
    /// "&" takes the amount.
    TextKey explanation;
    bool percentage = false;
    float basicAbilityAmount = 0.0f;
    float addAbilityAmount = 0.0f;
};

} // namespace qw
