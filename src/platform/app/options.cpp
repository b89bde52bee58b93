/*
 * Reads the command line with a CLI11 parser, which reports its outcome partly through exceptions.
 * Requests for help or the version become a reply for the caller to print, and other parse errors
 * become one runtime_error with a hint.
 */
#include "platform/app/options.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace qw {

Options ParseOptions(std::span<const char* const> arguments, const ProgramInfo& program)
{
    Options options;
    std::string saveDir;
    CLI::App parser(program.description, program.name);
    parser.set_version_flag("--version", fmt::format("{} {}", program.name, program.version));
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen (F11 switches while playing)");
    // An empty folder is refused because an empty saveDir already means the user's data folder.
    parser.add_option("--save-dir", saveDir, "Keep the saved game in this folder instead of the user's data folder")
        ->type_name("DIR")
        ->check([](const std::string& folder) { return folder.empty() ? "a folder is needed" : ""; });
    try {
        // CallForHelp and CallForVersion derive from ParseError, so their handlers must stand
        // before its own.
        parser.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::CallForHelp&) {
        options.reply = parser.help();
    } catch (const CLI::CallForVersion& version) {
        options.reply = fmt::format("{}\n", version.what());
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{} (see --help)", error.what()));
    }
    options.saveDir = saveDir;
    return options;
}

} // namespace qw
