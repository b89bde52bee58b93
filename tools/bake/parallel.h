#pragma once

#include <cstddef>
#include <functional>

namespace qw::bake {

/// Runs job(0) to job(count - 1) on all cores. Every job runs even if some fail, so that finished work is kept; the
/// failure of the earliest is then thrown.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& job);

} // namespace qw::bake
