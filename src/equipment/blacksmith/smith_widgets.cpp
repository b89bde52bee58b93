/*
 * Writes values, stock and prices into widgets that the caller passes in, and keeps no state of
 * its own. The stock colour and the button sprites come from UIReference, whose instance must
 * exist by then.
 */
#include "equipment/blacksmith/smith_widgets.h"

#include "platform/animation/animator.h"
#include "platform/base/numbers.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/ui_reference.h"

#include <fmt/format.h>

namespace qw {

void ShowChange(Text& prevText, const std::string& prev, Text& afterText, const std::string& after)
{
    prevText.text = prev;
    afterText.text = fmt::format("<color=#A5EF31>{}</color>", after);
}

void PointUp(std::span<const Handle<Animator>> pointers)
{
    for (Animator* pointer : pointers)
        pointer->SetTrigger("Up");
}

void ShowStock(Text& text, int owned, int needed)
{
    text.text = fmt::format("{}/{}", owned, needed);
    // Owning exactly what is needed counts as enough, so 5/5 is not in the warning colour.
    text.color = UIReference::instance->PriceColor(owned >= needed);
}

void ShowPrice(Button& button, Image& image, Text& priceText, float price, bool enabled)
{
    const UIReference& ui = *UIReference::instance;
    button.interactable = enabled;
    image.sprite = enabled ? ui.Btn_Upgrade_Gold : ui.Btn_Upgrade_Disabled;
    // Price and enabled are separate: a disabled button still shows its price if that is above 0.
    priceText.text = FormatWhole(price);
    // With nothing to buy there is no price to show: a 0 on a grey button would read as free.
    button.Object().Descendant("Plate").SetActive(price > 0);
}

} // namespace qw
