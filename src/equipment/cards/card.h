#pragma once

#include "platform/content/template.h"
#include "platform/scene/component.h"

namespace qw {

class Button;
class Image;
class Text;

/// One of the player's things as a small card to tap. It knows nothing of the screen that it lies on: whoever makes a
/// card calls `ConnectReferences`, fills it and binds its click.
class Card : public Component {
    QW_COMPONENT(Card, Component)

    Handle<Button> slotButton;

    /// Finds the card's parts by their names. A missing one is a ContentError.
    virtual void ConnectReferences();
    /// Takes the card out of its layout at once, and destroys it at the frame's end.
    void Discard() const;

    void OnDestroy() override;

protected:
    Image* ImageNamed(std::string_view name) const;
    Text* TextNamed(std::string_view name) const;
};

/// A card of that kind in `parent`, connected and ready to be filled.
template <class Kind>
Kind& MakeCard(const Template& cardTemplate, SceneObject& parent)
{
    Kind& card = cardTemplate.Instantiate(&parent).Require<Kind>();
    card.ConnectReferences();
    return card;
}

/// Discards those of the cards that still exist, and empties the list.
template <class Cards>
void DiscardAll(Cards& cards)
{
    for (const auto& card : cards)
        if (card)
            card->Discard();
    cards.clear();
}

} // namespace qw
