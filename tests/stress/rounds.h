#pragma once

#include <cstdlib>

namespace qw {

/// How often a stress test goes round: a few times in ./check, and in full when tools/stress runs it.
inline int Rounds(int brief, int full)
{
    return std::getenv("QUIVERWALL_STRESS") ? full : brief;
}

} // namespace qw
