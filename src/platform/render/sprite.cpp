/*
 * Translates between sprite names in content and catalogue entries, with an unknown name failing
 * at once and an absent sprite written as a word.
 */
#include "platform/render/sprite.h"

#include "platform/base/content_error.h"
#include "platform/render/sprite_catalogue.h"

#include <fmt/format.h>

namespace qw {
namespace {

constexpr std::string_view kNoSprite = "none";

} // namespace

// Stands in for the missing entry of an empty sprite, so its name reads as empty and its sizes as
// 0.
const SpriteInfo Sprite::kNone;

Sprite Sprite::Named(std::string_view name)
{
    const Sprite sprite = SpriteCatalogue::Instance().Find(name);
    if (!sprite)
        throw ContentError(fmt::format("expected the name of a sprite, but there is none called \"{}\"", name));
    return sprite;
}

Sprite TextForm<Sprite>::Parse(std::string_view text)
{
    return text.empty() || text == kNoSprite ? Sprite{} : Sprite::Named(text);
}

std::string TextForm<Sprite>::Format(const Sprite& value)
{
    return value ? value.Name() : std::string(kNoSprite);
}

} // namespace qw
