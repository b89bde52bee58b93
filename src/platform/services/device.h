#pragma once

#include "platform/scene/world.h"

#include <string>
#include <string_view>
#include <vector>

namespace qw {

enum class SystemLanguage {
    Unknown,
    English,
    Korean,
    Russian,
    Vietnamese,
    Portuguese,
    Spanish,
    Thai,
    German,
    French,
    ChineseSimplified,
    ChineseTraditional,
    /// Chinese without a variant.
    Chinese,
};

/// The language of a locale name such as "pt_BR.UTF-8" or "zh-Hans".
SystemLanguage LanguageOfLocale(std::string_view locale);
/// The language named by the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set.
SystemLanguage LanguageOfEnvironment();

/// Shows a message in a box of its own, with or without a window, and returns when the player has closed it. Does
/// nothing where there is no desktop to show it on.
void ShowMessageBox(const std::string& title, const std::string& text);

/// The machine the game runs on: its language, its browser and its screen.
class Device {
public:
    explicit Device(SystemLanguage language) : language(language) {}
    virtual ~Device() = default;

    static Device& Current() { return World::Current().Service<Device>(); }

    /// The application's version, such as "1.2.0".
    static std::string_view Version();

    /// Shows a web page. An empty link opens nothing; one that is not http or https is refused and reported.
    bool OpenUrl(std::string_view url);
    virtual void KeepScreenAwake() = 0;
    /// For what the game's own screen can no longer show, as it closes.
    virtual void ShowMessage(const std::string& title, const std::string& text) = 0;

    SystemLanguage language;
    /// The frames a second that the main loop paces itself to.
    int targetFrameRate = 60;

private:
    virtual bool OpenInBrowser(const std::string& url) = 0;
};

/// The real machine.
class SystemDevice final : public Device {
public:
    SystemDevice() : Device(LanguageOfEnvironment()) {}

    void KeepScreenAwake() override;
    void ShowMessage(const std::string& title, const std::string& text) override { ShowMessageBox(title, text); }

private:
    bool OpenInBrowser(const std::string& url) override;
};

/// A machine for scripted runs, which only notes what it is asked to do.
class VirtualDevice final : public Device {
public:
    struct Message {
        std::string title;
        std::string text;
    };

    explicit VirtualDevice(SystemLanguage language = SystemLanguage::English) : Device(language) {}

    void KeepScreenAwake() override { screenKeptAwake = true; }
    void ShowMessage(const std::string& title, const std::string& text) override { messages.push_back({title, text}); }

    bool screenKeptAwake = false;
    std::vector<std::string> openedUrls;
    std::vector<Message> messages;

private:
    bool OpenInBrowser(const std::string& url) override;
};

} // namespace qw
