#pragma once

#include <cstddef>
#include <functional>

namespace quimbel {

/// How many runs `forEachRun` cuts `count` items into when each must hold at least `fewest`.
std::size_t runCountFor(std::size_t count, std::size_t fewest);

/// Calls `run(index, first, last)` for consecutive runs that cover [0, count), each on a thread of
/// its own but the first, which is the caller's. Returns when all have ended, and throws what the
/// first run that failed threw. So `run` must only read what the others read, and write only the
/// results of its own run.
void forEachRun(
    std::size_t count, std::size_t fewest,
    const std::function<void(std::size_t run, std::size_t first, std::size_t last)>& run);

} // namespace quimbel
