#pragma once

#include "platform/base/numbers.h"
#include "platform/text/translator.h"

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

namespace qw {

enum class SystemLanguage;

/// A number as the player reads it: at most `decimals` decimals, written with the decimal sign of the language shown
/// ("7.5" in English, "7,5" in German). Only what is shown takes it; saves, logs and tables keep the point.
std::string ShownUpTo(float value, int decimals);
/// A shown number and the percent sign after it, set as the language sets it: "7.5%" in English, "7,5 %" in French.
std::string WithPercentSign(std::string number);

/// Every text that the game shows, in ten languages. The table is read once for the whole process, and the device's
/// language is chosen then. Screens usually come here through `Tr` (translation.h).
class CSVReader {
public:
    enum class Language { English, Korean, Russian, Vietnamese, Portuguese, Spanish, Thai, German, French, Chinese };

    /// The language of every lookup.
    static inline Language language = Language::Chinese;

    /// Reads "text/<file>.csv"; only the first call does anything. A malformed table is a ContentError.
    static void Read(std::string_view file);
    static Language LanguageFor(SystemLanguage system);

    /// None for an unknown key.
    static const std::string* Find(std::string_view key);

    /// Empty for an unknown key. The values, which are numbers or texts, take the places of "&", "^" and "@".
    template <class... Values>
    requires(sizeof...(Values) <= 3) static std::string GetLocalizedValue(std::string_view key, const Values&... values)
    {
        return Fill(key, {TextOf(values)...});
    }
    /// A single float is shown with at most three decimals.
    static std::string GetLocalizedValue(std::string_view key, std::floating_point auto value)
    {
        return Fill(key, {ShownUpTo(static_cast<float>(value), 3)});
    }

private:
    static std::string Fill(std::string_view key, std::initializer_list<std::string> values);
    static std::string TextOf(std::integral auto value) { return std::to_string(value); }
    static std::string TextOf(float value);
    static std::string TextOf(std::string_view value) { return std::string(value); }
};

/// A text in `language` for what is said before the game's world exists, such as why it cannot start; the values
/// take the places as in `CSVReader`. Empty for an unknown key. Reads the table afresh.
std::string TextBeforeTheGame(std::string_view key, SystemLanguage language,
                              std::initializer_list<std::string> values = {});

/// Lends the engine the game's texts. It reads the table itself, as a scene's keys are checked before any hook runs.
class TableTranslator final : public Translator {
public:
    const std::string* Find(std::string_view key) const override;
};

} // namespace qw
