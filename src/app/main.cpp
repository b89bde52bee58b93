#include "app/game.h"
#include "platform/app/options.h"
#include "platform/app/window.h"
#include "platform/audio/mixer_output.h"
#include "platform/base/log.h"
#include "platform/base/milestones.h"
#include "platform/content/scene_loader.h"
#include "platform/services/services.h"
#include "platform/store/preference_store.h"

#include <fmt/format.h>

#include <cstdlib>
#include <random>

namespace qw {
namespace {

constexpr const char* kProgram = "quiverwall";
constexpr const char* kTitle = "Quiverwall";
constexpr const char* kDescription = "Five archers hold the wall. Click or touch to play; Escape goes back.";
constexpr std::string_view kIcon = "title/icon";

void Play(const Options& options)
{
    Window window({.title = kTitle, .fullscreen = options.fullscreen}, Sprite::Named(kIcon));
    World world(std::random_device{}());
    ProvideSystemServices(world, options.saveDir.empty() ? PreferenceStore::UserFolder(kProgram) : options.saveDir);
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
    try {
        const Options options =
            ParseOptions({argv, argv + argc}, {kProgram, std::string(Device::Version()), kDescription});
        if (options.reply)
            fmt::print("{}", *options.reply);
        else
            Play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Report(fmt::format("{}: {}", kProgram, error.what()));
        return EXIT_FAILURE;
    }
}
