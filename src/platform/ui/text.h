#pragma once

#include "platform/text/text_layout.h"
#include "platform/text/translator.h"
#include "platform/ui/graphic.h"

namespace qw {

/// Words in its object's rectangle: wrapped, and shrunk until they fit. It obeys <color>, <b> and <size>.
class Text : public Graphic {
    QW_COMPONENT(Text, Graphic)

    Text() { takesTouches = false; }

    std::string text;
    /// Its translation is shown for as long as `text` is empty.
    TextKey key;

    float fontSize = 32.0f;
    /// How far it may shrink, as a share of `fontSize`; 1 forbids it.
    float minScale = 0.5f;
    Typeface face = Typeface::Label;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    bool rich = true;
    float lineSpacing = 1.0f;
    bool outline = false;
    /// Thickens the outline downwards.
    bool shadow = false;
    Color outlineColor = TextPaint{}.outlineColor;

    /// What the player reads, with its tags.
    std::string_view Shown() const;
    /// The text as it lies in its rectangle. A side of no length sets no limit.
    const TextLayout& Fitted() const;
    /// The room that it takes without shrinking, in lines no longer than `width`.
    Vec2 PreferredSize(float width = kUnbounded) const;
    /// Where its letters and their outline are drawn, in its object's space; none while it shows nothing.
    std::optional<Rect> InkArea() const;

    void Validate() const override;
    void Draw(DrawList& list, const Look& look) const override;

private:
    TextPaint Paint(Color tint) const;

    /// A layout and what it was made from.
    struct Cached {
        std::string text;
        std::string language;
        TextStyle style;
        Vec2 box{0.0f};
        TextLayout layout;
    };

    const TextLayout& LayOut(Cached& cached, Vec2 box, float minSize) const;

    mutable Cached fitted_, preferred_;
};

} // namespace qw
