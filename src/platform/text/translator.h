#pragma once

#include "platform/content/text_form.h"

#include <string>
#include <string_view>

namespace qw {

/// The service that knows the text behind a key, in the player's language. The game provides it to the world.
class Translator {
public:
    virtual ~Translator() = default;

    /// None if there is no such key.
    virtual const std::string* Find(std::string_view key) const = 0;
};

/// The key of a translated text, or none. Content that names an unknown key is refused when it is loaded.
struct TextKey {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    operator std::string_view() const { return name; }
    bool operator==(const TextKey&) const = default;

    /// Empty for none.
    std::string Text() const;
};

QW_TEXT_FORM(TextKey, false);

} // namespace qw
