#pragma once

#include "edition/card_drawing_system.h"
#include "platform/render/sprite.h"

namespace qw {

class Image;
class Text;

/// One type of card in the result of a draw, and how many of it there were.
class KexoGachaResultCard : public Component {
    QW_COMPONENT(KexoGachaResultCard, Component)

    Handle<Image> image;
    /// By card type.
    std::array<Sprite, CardDrawingSystem::kCardTypeCount> resultSprites;
    Handle<Text> worthText, numberText;

    void SetResultCard(CardDrawingSystem::CardType type, int number);
};

} // namespace qw
