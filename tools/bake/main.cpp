/*
 * Parses the command line, then either draws a preview of one sheet or bakes a whole assets folder
 * through a cache. Exceptions from either job end in the handler below main, which prints the
 * message to stderr and returns a failure code.
 */
#include "bake/bake_error.h"
#include "bake/preview.h"
#include "bake/steps.h"

#include <CLI/CLI.hpp>

namespace {

constexpr double kMinZoom = 0.1;
constexpr double kMaxZoom = 4;

} // namespace

int main(int argc, char** argv)
try {
    using namespace qw::bake;

    std::string source, target, cacheFolder;
    bool preview = false;
    double zoom = 1;

    CLI::App app("Bakes Quiverwall's art, sound and text into the files that the game reads.", "bake");
    app.add_option("source", source, "The assets folder, or with --preview one SVG sheet")->required();
    app.add_option("target", target, "The folder to bake into, or with --preview a PNG file")->required();
    CLI::Option* previewFlag = app.add_flag("--preview", preview, "Draw one sheet as a labelled contact sheet");
    app.add_option("--zoom", zoom, "Magnify the preview")->check(CLI::Range(kMinZoom, kMaxZoom))->needs(previewFlag);
    app.add_option("--cache", cacheFolder, "Where to keep earlier results (default: bake-cache beside the target)")
        ->envname("QUIVERWALL_BAKE_CACHE");
    // Has to be set before parsing, as the parse macro reports errors through it and returns from
    // main.
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("bake: {}\n", error.what()); });
    CLI11_PARSE(app, argc, argv);

    if (preview) {
        WritePreview(source, target, zoom);
    } else {
        if (!fs::is_directory(source))
            throw BakeError(source, "is not a folder");
        Output output(target);
        // The canonical path has no trailing slash, so `out/` puts the cache beside the folder and
        // not inside it. The call throws if the target does not exist by now.
        Cache cache(cacheFolder.empty() ? fs::canonical(target).parent_path() / "bake-cache" : fs::path(cacheFolder));
        BakeAll(source, cache, output);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
