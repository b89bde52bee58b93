/*
 * Finds the player's language from locale names and passes links, messages and screen requests to
 * the machine through SDL. Language lookup reduces a locale name to one form and compares it with
 * a table of prefixes. OpenUrl checks a link once for every kind of device and only then calls the
 * device's own OpenInBrowser, which either asks SDL or notes the link in a list.
 */
#include "platform/services/device.h"

#include "platform/base/log.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace qw {
namespace {

struct LocalePrefix {
    std::string_view prefix;
    SystemLanguage language;
};

// The first match holds, so variants stand before their bare language.
constexpr LocalePrefix kLocales[] = {
    {"en", SystemLanguage::English},
    {"ko", SystemLanguage::Korean},
    {"ru", SystemLanguage::Russian},
    {"vi", SystemLanguage::Vietnamese},
    {"pt", SystemLanguage::Portuguese},
    {"es", SystemLanguage::Spanish},
    {"th", SystemLanguage::Thai},
    {"de", SystemLanguage::German},
    {"fr", SystemLanguage::French},
    {"zh_cn", SystemLanguage::ChineseSimplified},
    {"zh_sg", SystemLanguage::ChineseSimplified},
    {"zh_hans", SystemLanguage::ChineseSimplified},
    {"zh_tw", SystemLanguage::ChineseTraditional},
    {"zh_hk", SystemLanguage::ChineseTraditional},
    {"zh_mo", SystemLanguage::ChineseTraditional},
    {"zh_hant", SystemLanguage::ChineseTraditional},
    {"zh", SystemLanguage::Chinese},
};

std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    // A plain char may be negative, so it passes through unsigned char first.
    for (char& letter : lower)
        letter = static_cast<char>(SDL_tolower(static_cast<unsigned char>(letter)));
    return lower;
}

bool IsWebLink(std::string_view url)
{
    const std::string lower = LowerCase(url);
    const bool printable = std::ranges::all_of(url, [](unsigned char letter) { return letter > ' ' && letter != 127; });
    return printable && (lower.starts_with("http://") || lower.starts_with("https://"));
}

} // namespace

SystemLanguage LanguageOfLocale(std::string_view locale)
{
    // "zh-Hans.UTF-8" is cut at the dot and becomes "zh_hans_". The cut at a colon keeps only the
    // first entry of a list such as "de:en".
    std::string name = LowerCase(locale.substr(0, locale.find_first_of(".@:"))) + '_';
    std::ranges::replace(name, '-', '_');
    for (const auto& [prefix, language] : kLocales) {
        // The underscore after the prefix ensures a whole part matches: "english" does not count
        // as "en". The one appended above also keeps the index in range when the name equals the
        // prefix.
        if (name.starts_with(prefix) && name[prefix.size()] == '_')
            return language;
    }
    return SystemLanguage::Unknown;
}

SystemLanguage LanguageOfEnvironment()
{
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // An empty variable counts as unset. The first one with text decides even if its language
        // is not in the table, so "C" gives Unknown and the later variables are not tried.
        if (const char* locale = std::getenv(variable); locale && *locale)
            return LanguageOfLocale(locale);
    }
    return SystemLanguage::Unknown;
}

std::string_view Device::Version()
{
    return QW_VERSION;
}

bool Device::OpenUrl(std::string_view url)
{
    if (url.empty())
        return false;
    if (!IsWebLink(url)) {
        Log::Report(fmt::format("only http and https links are opened, not \"{}\"", url));
        return false;
    }
    // The copy gives OpenInBrowser a terminated string, which a view does not promise.
    return OpenInBrowser(std::string(url));
}

void ShowMessageBox(const std::string& title, const std::string& text)
{
    // The null parent lets the box appear without a window.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), nullptr);
}

void SystemDevice::KeepScreenAwake()
{
    SDL_DisableScreenSaver();
}

// True means only that SDL passed the request on, not that a page was shown.
bool SystemDevice::OpenInBrowser(const std::string& url)
{
    // SDL hands the link to the system's opener as one argument; no shell reads it.
    if (SDL_OpenURL(url.c_str()) == 0)
        return true;
    Log::Report(fmt::format("cannot open {}: {}", url, SDL_GetError()));
    return false;
}

bool VirtualDevice::OpenInBrowser(const std::string& url)
{
    openedUrls.push_back(url);
    return true;
}

} // namespace qw
