#pragma once

#include <cstdint>
#include <string_view>

/// Lines on standard error for the benchmark to read: when the program reached the steps of its start-up, and how much
/// of some things it holds. Silent unless the environment sets QUIVERWALL_MILESTONES.
namespace qw::Milestones {

/// Writes "milestone WHAT UNIX-MILLISECONDS", the time with a fraction, for whoever launched the program to take its
/// own launch time away. WHAT is one word.
void Note(std::string_view what);
/// Writes "count WHAT AMOUNT".
void Count(std::string_view what, std::int64_t amount);

} // namespace qw::Milestones
