/*
 * Starts the program: reads the options, prints a reply if they ask only for that, and otherwise
 * builds the game and runs it until its window is done. Play signals failure by throwing, and main
 * turns that into a log line, a message box and a failing exit code.
 */
#include "app/game.h"
#include "platform/app/options.h"
#include "platform/app/window.h"
#include "platform/audio/mixer_output.h"
#include "platform/base/log.h"
#include "platform/base/milestones.h"
#include "platform/content/scene_loader.h"
#include "platform/services/device.h"
#include "platform/services/services.h"
#include "platform/store/preference_store.h"
#include "tables/csv_reader.h"

#include <fmt/format.h>

#include <cctype>
#include <cstdlib>
#include <random>

namespace qw {
namespace {

constexpr const char* kProgram = "quiverwall";
constexpr const char* kTitle = "Quiverwall";
constexpr const char* kCannotStart = "Quiverwall cannot start";
constexpr const char* kDescription = "Five archers hold the wall. Click or touch to play; Escape goes back.";
constexpr std::string_view kIcon = "title/icon";

void Play(const Options& options)
{
    // Opened before the window, so that a failure here ends the start with no window shown.
    auto store = std::make_unique<PreferenceStore>(options.saveDir.empty() ? PreferenceStore::UserFolder(kProgram)
                                                                           : options.saveDir);
    Window window({.title = kTitle, .fullscreen = options.fullscreen}, Sprite::Named(kIcon));
    // Declared after the window and so destroyed before it, along with the services and objects it
    // holds.
    World world(std::random_device{}());
    ProvideSystemServices(world, std::move(store));
    world.Provide<AudioOutput>(std::make_unique<MixerOutput>());
    SetUpGame(world);
    SceneLoader::Current().Load(kTitleScene);
    window.Run(world);
}

} // namespace
} // namespace qw

int main(int argc, char* argv[])
{
    using namespace qw;
    Milestones::Note("main");
    Options options;
    try {
        options = ParseOptions({argv, argv + argc}, {kProgram, std::string(Device::Version()), kDescription});
    } catch (const std::exception& error) {
        Log::Report(fmt::format("{}: {}", kProgram, error.what()));
        return EXIT_FAILURE;
    }
    // Options that only want an answer end here, successfully and without touching the save
    // folder.
    if (options.reply) {
        fmt::print("{}", *options.reply);
        return EXIT_SUCCESS;
    }
    try {
        Play(options);
        return EXIT_SUCCESS;
    } catch (const SaveFolderNotWritable& refusal) {
        // This handler has to stand before the general one, because the first that matches is
        // taken.
        Log::Report(fmt::format("{}: {}", kProgram, refusal.what()));
        // The player can mend this one, and is told how in the language of the game.
        const SystemLanguage language = LanguageOfEnvironment();
        // Fetching the translated text can fail too. The fixed title and the exception's own words
        // then take its place, so the player is still told.
        try {
            ShowMessageBox(TextBeforeTheGame("general_cannot_start", language),
                           TextBeforeTheGame("general_save_folder_not_writable", language, {refusal.folder.string()}));
        } catch (const std::exception&) {
            ShowMessageBox(kCannotStart, refusal.what());
        }
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        Log::Report(fmt::format("{}: {}", kProgram, error.what()));
        // A game started from a menu has nobody reading its standard error.
        std::string why = fmt::format("{}.", error.what());
        // The full stop added above means the text is never empty, so front() is valid even for an
        // empty message. toupper needs the unsigned cast, as a negative char would be undefined
        // behaviour.
        why.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(why.front())));
        ShowMessageBox(kCannotStart, why);
        return EXIT_FAILURE;
    }
}
