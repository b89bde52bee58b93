/*
 * Turns a card from its back to its front. A touch starts a tilt to edge-on, and the face is
 * swapped when that tilt ends. Laying a new card resets it to the back.
 */
#include "edition/kexo_gacha_card.h"

#include "core/sound_manager.h"
#include "platform/base/enum.h"
#include "platform/content/describe.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace qw {
namespace {

constexpr Vec2 kEdgeOn{0.0f, 90.0f};
constexpr float kTurnTime = 0.5f;

} // namespace

QW_DESCRIBE(KexoGachaCard)
{
    QW_FIELDS(cardImage, worthText, frontSprites, backSprite);
    QW_STATE(isFront);
    QW_OPERATIONS(Flip);
}

void KexoGachaCard::OnCreate()
{
    btn = &Require<Button>();
}

void KexoGachaCard::OnStart()
{
    btn->onClick.AddListener([this] { Flip(); });
}

void KexoGachaCard::SetCard(CardDrawingSystem::CardType type)
{
    // A turn still running would end by revealing the new card.
    turn_.Kill();
    cardType = type;
    ShowSide(false);
}

void KexoGachaCard::Flip()
{
    // `isFront` changes only when the turn ends, so a running turn needs its own test, or a second
    // touch would restart it.
    if (isFront || turn_.IsRunning())
        return;
    SoundManager::instance->SmithPutItemSound();
    turn_ = Tween::Tilt(cardImage->Object(), kEdgeOn, kTurnTime).OnComplete([this] { ShowSide(true); });
}

void KexoGachaCard::ShowSide(bool front)
{
    isFront = front;
    cardImage->sprite = front ? frontSprites[Index(cardType)] : backSprite;
    // The turn ends at 90 degrees, where the card is seen edge-on, so it is laid flat again to
    // show the new side.
    cardImage->Object().SetTilt(Vec2{0.0f});
    worthText->text = front ? std::to_string(CardDrawingSystem::WorthOf(cardType)) : "";
}

} // namespace qw
