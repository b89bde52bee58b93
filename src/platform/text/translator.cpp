/*
 * Looks up a TextKey through the current world's Translator, both to give its text and to check it
 * when content is parsed.
 */
#include "platform/text/translator.h"

#include "platform/base/content_error.h"
#include "platform/scene/world.h"

#include <fmt/format.h>

namespace qw {
namespace {

const std::string* FindText(std::string_view key)
{
    return World::Current().Service<Translator>().Find(key);
}

} // namespace

std::string TextKey::Text() const
{
    const std::string* text = name.empty() ? nullptr : FindText(name);
    return text ? *text : std::string();
}

TextKey TextForm<TextKey>::Parse(std::string_view text)
{
    // An empty key passes without a lookup, as it stands for no text.
    if (!text.empty() && !FindText(text))
        throw ContentError(fmt::format("expected a text key, but no text has the key \"{}\"", text));
    return {std::string(text)};
}

std::string TextForm<TextKey>::Format(const TextKey& value)
{
    return value.name;
}

} // namespace qw
