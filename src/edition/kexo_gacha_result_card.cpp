/*
 * Fills one tile of a draw's result: the type's index picks the sprite, WorthOf gives the worth,
 * and a count of 3 is written as x3.
 */
#include "edition/kexo_gacha_result_card.h"

#include "platform/base/enum.h"
#include "platform/content/describe.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace qw {

QW_DESCRIBE(KexoGachaResultCard)
{
    QW_FIELDS(image, resultSprites, worthText, numberText);
}

void KexoGachaResultCard::SetResultCard(CardDrawingSystem::CardType type, int number)
{
    image->sprite = resultSprites[Index(type)];
    worthText->text = std::to_string(CardDrawingSystem::WorthOf(type));
    numberText->text = "x" + std::to_string(number);
}

} // namespace qw
