/*
 * Turns text keys and numbers into what the player reads. One table and one language serve the
 * whole process: Read sets both, and lookups go through Find to that table. Fill puts values into
 * the places in a text, and floats get the language's decimal sign before they arrive there.
 * TextBeforeTheGame stands apart, with a table of its own and the language as an argument, so it
 * leaves the shared state alone.
 */
#include "tables/csv_reader.h"

#include "core/data_manager.h"
#include "platform/base/assets.h"
#include "platform/scene/world.h"
#include "platform/services/device.h"
#include "tables/translation_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace qw {
namespace {

bool alreadyRead = false;
TranslationTable table;

/// Puts the decimal sign of the language shown in place of the point. The numbers that the game writes have no
/// thousands mark, so a comma can only be the decimal one.
std::string WithDecimalSign(std::string number)
{
    using enum CSVReader::Language;
    // There is no default case, so a compiler can warn when a language is added without a choice
    // of sign.
    switch (CSVReader::language) {
    case Russian:
    case Vietnamese:
    case Portuguese:
    case Spanish:
    case German:
    case French: std::ranges::replace(number, '.', ','); break;
    case English:
    case Korean:
    case Thai:
    case Chinese: break;
    }
    return number;
}

} // namespace

std::string ShownUpTo(float value, int decimals)
{
    return WithDecimalSign(FormatUpTo(value, decimals));
}

std::string WithPercentSign(std::string number)
{
    // French sets the sign off as it does "!", "?" and ":", with a space that never ends a line.
    return number + (CSVReader::language == CSVReader::Language::French ? "\u00A0%" : "%");
}

void CSVReader::Read(std::string_view file)
{
    // Sets the flag and tests its old value in one step. Later calls keep the first table and
    // language, even if they name another file.
    if (std::exchange(alreadyRead, true))
        return;
    const std::string asset = fmt::format("text/{}.csv", file);
    table = TranslationTable(Assets::ReadText(asset), asset);
    const Device* device = World::Current().TryService<Device>();
    // Without a device service the language is Unknown, which LanguageFor turns into English.
    language = LanguageFor(device ? device->language : SystemLanguage::Unknown);
}

CSVReader::Language CSVReader::LanguageFor(SystemLanguage system)
{
    constexpr std::pair<SystemLanguage, Language> kTranslated[] = {
        {SystemLanguage::Korean, Language::Korean},
        {SystemLanguage::Russian, Language::Russian},
        {SystemLanguage::Vietnamese, Language::Vietnamese},
        {SystemLanguage::Portuguese, Language::Portuguese},
        {SystemLanguage::Spanish, Language::Spanish},
        {SystemLanguage::Thai, Language::Thai},
        {SystemLanguage::German, Language::German},
        {SystemLanguage::French, Language::French},
        {SystemLanguage::ChineseSimplified, Language::Chinese},
    };
    for (const auto& [spoken, translated] : kTranslated)
        if (spoken == system)
            return translated;
    // A system language missing from the list, Unknown included, falls back to English.
    return Language::English;
}

const std::string* CSVReader::Find(std::string_view key)
{
    return table.Find(key, language);
}

std::string CSVReader::Fill(std::string_view key, std::initializer_list<std::string> values)
{
    const std::string* text = Find(key);
    return text ? TranslationTable::Substitute(*text, values) : std::string();
}

std::string CSVReader::TextOf(float value)
{
    return WithDecimalSign(TranslationTable::FloatText(value));
}

std::string TextBeforeTheGame(std::string_view key, SystemLanguage language, std::initializer_list<std::string> values)
{
    const std::string asset = fmt::format("text/{}.csv", DataManager::csvFileName);
    const TranslationTable texts(Assets::ReadText(asset), asset);
    const std::string* text = texts.Find(key, CSVReader::LanguageFor(language));
    // The result is a string of its own, as the table read here is gone once the function returns.
    return text ? TranslationTable::Substitute(*text, values) : std::string();
}

const std::string* TableTranslator::Find(std::string_view key) const
{
    CSVReader::Read(DataManager::csvFileName);
    return CSVReader::Find(key);
}

} // namespace qw
