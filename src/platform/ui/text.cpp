/*
 * Chooses the words, lays them out and draws them. Shown feeds LayOut, which shapes anew only when
 * an input differs from the cached one. Fitted and PreferredSize each have a cache, so asking for
 * one does not throw out the other's layout. The reference from Fitted points into its cache,
 * whose contents change when the text is next laid out anew.
 */
#include "platform/ui/text.h"

#include "platform/content/describe.h"
#include "platform/render/draw_list.h"
#include "platform/scene/world.h"

namespace qw {

QW_DESCRIBE(Text)
{
    QW_FIELDS(text, key, fontSize, minScale, face, align, verticalAlign, wrap, rich, lineSpacing);
    QW_FIELDS(outline, shadow, outlineColor);
}

std::string_view Text::Shown() const
{
    // A key with no translation falls back to the empty `text`, so nothing is drawn.
    const std::string* translation = text.empty() && key ? World::Current().Service<Translator>().Find(key) : nullptr;
    return translation ? *translation : text;
}

const TextLayout& Text::Fitted() const
{
    const Vec2 size = Object().Size();
    const Vec2 box{size.x > 0.0f ? size.x : kUnbounded, size.y > 0.0f ? size.y : kUnbounded};
    return LayOut(fitted_, box, fontSize * minScale);
}

Vec2 Text::PreferredSize(float width) const
{
    return LayOut(preferred_, {width, kUnbounded}, 0.0f).Size();
}

const TextLayout& Text::LayOut(Cached& cached, Vec2 box, float minSize) const
{
    const std::string_view shown = Shown();
    const TextStyle style{face, fontSize, minSize, align, verticalAlign, wrap, rich, lineSpacing};
    // The words are copied, as a view into `text` would change along with it and hide the edit.
    // Colours are left out of the comparison: Paint applies them at drawing, so a fade costs no
    // shaping.
    if (cached.text != shown || cached.style != style || cached.box != box || cached.language != TextLanguage())
        cached = {std::string(shown), std::string(TextLanguage()), style, box, TextLayout(shown, style, box)};
    return cached.layout;
}

std::optional<Rect> Text::InkArea() const
{
    if (Shown().empty())
        return std::nullopt;
    const float toPixels = std::abs(Object().WorldScale().y) * kPixelsPerUnit;
    return Fitted().Ink(Object().LocalRect(), Paint(color), toPixels);
}

TextPaint Text::Paint(Color tint) const
{
    return {tint, outline ? TextPaint::kOutline : 0.0f, shadow ? TextPaint::kDrop : 0.0f, outlineColor};
}

void Text::Validate() const
{
    Expect(fontSize > 0.0f, "a fontSize above 0");
    Expect(minScale > 0.0f && minScale <= 1.0f, "a minScale above 0 and at most 1");
}

void Text::Draw(DrawList& list, const Look& look) const
{
    const Affine toWorld = look.ToWorld(Object());
    const Rect box = Object().LocalRect();
    // Shaping is the dear part, and a text far down a list may never need it.
    const bool hasBox = box.Size().x > 0.0f && box.Size().y > 0.0f;
    // The box is widened by `fontSize` for ink that reaches past it. Without a box there is
    // nothing to test, so the check is skipped.
    if (Shown().empty() || (hasBox && !list.MayShow(toWorld, {box.min - fontSize, box.max + fontSize})))
        return;
    Fitted().Draw(list, toWorld, box, Paint(color * look.tint));
}

} // namespace qw
