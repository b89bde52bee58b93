/*
 * Holds one card's type, side and running turn, so that the panel can lay it, flip it and ask
 * whether it is face up.
 */
#pragma once

#include "edition/card_drawing_system.h"
#include "platform/animation/tween.h"
#include "platform/render/sprite.h"

namespace qw {

class Button;
class Image;
class Text;

/// A drawn card, face down until it is touched.
class KexoGachaCard : public Component {
    QW_COMPONENT(KexoGachaCard, Component)

    Handle<Button> btn;
    // `None` until `SetCard` is called.
    CardDrawingSystem::CardType cardType{};
    Handle<Image> cardImage;
    Handle<Text> worthText;
    /// By card type.
    std::array<Sprite, CardDrawingSystem::kCardTypeCount> frontSprites;
    Sprite backSprite;
    // Still false while the card is turning, so whoever waits for it waits for the end of the
    // turn.
    bool isFront = false;

    void SetCard(CardDrawingSystem::CardType type);
    void Flip();

    void OnCreate() override;
    void OnStart() override;

private:
    void ShowSide(bool front);

    Tween turn_;
};

} // namespace qw
