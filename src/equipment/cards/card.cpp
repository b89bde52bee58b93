/*
 * Gives the cards their shared base: finding parts by name, holding the button and leaving the
 * layout.
 */
#include "equipment/cards/card.h"

#include "platform/content/describe.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace qw {

QW_DESCRIBE(Card) {}

void Card::ConnectReferences()
{
    slotButton = &Require<Button>();
}

void Card::Discard() const
{
    SetActive(false);
    Object().Destroy();
}

void Card::OnDestroy()
{
    // The button is unset if ConnectReferences never ran, so it is tested before its listeners are
    // removed.
    if (slotButton)
        slotButton->onClick.RemoveAllListeners();
}

Image* Card::ImageNamed(std::string_view name) const
{
    return &Object().Descendant(name).Require<Image>();
}

Text* Card::TextNamed(std::string_view name) const
{
    return &Object().Descendant(name).Require<Text>();
}

} // namespace qw
