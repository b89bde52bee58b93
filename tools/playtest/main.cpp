/*
 * Turns the command line into Session::Options, plays one script against one session and quits.
 * Errors from the options, the script or the session end in the handler of `main`, which reports
 * them and returns 1. An exit code of 0 means that the script ran to its end or that help was
 * asked for.
 */
#include "platform/base/log.h"
#include "playtest/script.h"
#include "playtest/session.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
try {
    qw::Session::Options options;
    options.machine.language = qw::LanguageOfEnvironment();
    std::string scriptName, now;

    CLI::App app("Plays Quiverwall from a script, with a virtual clock and no window. See docs/playtest.md.");
    app.add_option("script", scriptName, "The script, or - for standard input")->required();
    app.add_option("--save-dir", options.machine.saveFolder, "Where the save lies; without it, a fresh record");
    app.add_option("--seed", options.seed, "Of the random numbers");
    app.add_option("--now", now, "The local time at the start, such as 2026-01-05T15:30:00");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // CLI11 throws Success for a request such as --help. A wrong option is another kind of
        // error and passes on to the outer handler.
        return app.exit(request);
    }

    if (!now.empty()) {
        const auto start = qw::ParseLocalTime(now);
        if (!start)
            throw std::runtime_error("--now expects a time such as 2026-01-05T15:30:00");
        options.machine.now = *start;
    }
    std::ifstream file(scriptName);
    // A directory may open as a stream and then yield no lines, which would pass for an empty
    // script.
    if (scriptName != "-" && (!file || std::filesystem::is_directory(scriptName)))
        throw std::runtime_error("cannot read " + scriptName);

    qw::Session session(options);
    qw::RunScript(session, scriptName == "-" ? std::cin : file, scriptName, std::cout);
    session.Quit();
} catch (const std::exception& error) {
    qw::Log::Report(error.what());
    return 1;
}
