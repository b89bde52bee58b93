/*
 * Starts a program with no input and both output streams in the log file, waits for its end and
 * reads the log back. A failed launch or wait throws `std::system_error` with the system's code; a
 * bad end throws a plain `std::runtime_error` with a reason picked from the log.
 */
#include "bake/process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <regex>
#include <stdexcept>
#include <system_error>

namespace qw::bake {

std::string RunProgram(std::vector<std::string> arguments, const fs::path& logFile)
{
    // These pointers lead into the strings of `arguments`, which must stay unchanged until the
    // program has started. The list has to end in a null.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     S_IRUSR | S_IWUSR);
    // Must follow the opening of the log, because it copies whatever standard output is at that
    // moment.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &streams, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "cannot run " + arguments[0]);

    int status = 0;
    // A signal to this process can interrupt the wait while the child still runs, so that case
    // tries again.
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "lost track of " + arguments[0]);

    std::string printed = ReadFile(logFile);
    // An exit code exists only after a normal exit, so death by a signal is tested first.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        // Banners and usage texts surround the one line that says what went wrong.
        std::smatch reason;
        std::regex_search(printed, reason, std::regex("(FAIL|[Ee]rror).*"));
        throw std::runtime_error(
            fmt::format("{} failed: {}", arguments[0], reason.empty() ? "no reason given" : reason.str()));
    }
    return printed;
}

} // namespace qw::bake
