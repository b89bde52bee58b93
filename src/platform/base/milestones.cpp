/*
 * Writes start-up timings and counts to standard error when the environment asks for them.
 */
#include "platform/base/milestones.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace qw::Milestones {

namespace {

bool IsWanted()
{
    // Read once, on the first call; being set is enough, even to an empty value.
    static const bool wanted = std::getenv("QUIVERWALL_MILESTONES") != nullptr;
    return wanted;
}

} // namespace

void Note(std::string_view what)
{
    if (!IsWanted())
        return;
    // Wall-clock time, unlike a steady clock's, can be compared with a time that another process
    // took.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const double milliseconds = std::chrono::duration<double, std::milli>(now).count();
    std::fprintf(stderr, "milestone %.*s %.1f\n", static_cast<int>(what.size()), what.data(), milliseconds);
}

void Count(std::string_view what, std::int64_t amount)
{
    if (IsWanted())
        std::fprintf(stderr, "count %.*s %lld\n", static_cast<int>(what.size()), what.data(),
                     static_cast<long long>(amount));
}

} // namespace qw::Milestones
