// The worker pool that runs generator jobs on every core.
#pragma once

#include <cstddef>
#include <functional>

namespace artgen {

// Calls `task(i)` once for every i in [0, count) on `threads` workers (0: one per core), taking
// indices in increasing order, and returns when all calls have returned. `task` must not throw.
void parallelFor(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& task);

// The number of workers `threads` = 0 stands for.
unsigned defaultThreads();

}  // namespace artgen
