/*
 * Threads draw indices from one atomic counter until it reaches `count`, so a slow job holds up
 * only its own thread. Each failure goes into the slot of its index, which needs no lock.
 */
#include "bake/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace qw::bake {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& job)
{
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (...) {
                failures[index] = std::current_exception();
            }
        }
    };

    std::vector<std::thread> workers;
    // The calling thread works too, hence the + 1. If the core count is unknown (0), it does
    // everything alone.
    while (workers.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency()))
        workers.emplace_back(work);
    work();
    for (std::thread& worker : workers)
        worker.join();

    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

} // namespace qw::bake
