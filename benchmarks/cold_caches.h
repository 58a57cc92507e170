#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

namespace quimbel {

/// More than the caches of the processors that the benchmarks run on hold.
inline constexpr std::size_t evictedBytes = std::size_t(64) << 20;

/// Called with the timer paused, after a document is copied for the next run: the copy would
/// leave a small document in the processor's caches and not a large one, so that the small case
/// ran warm and the large one cold. A command that the user gives meets both cold.
inline void evictProcessorCaches()
{
    constexpr std::size_t cacheLine = 64;
    static std::vector<char> buffer(evictedBytes);
    for (std::size_t at = 0; at < buffer.size(); at += cacheLine)
        ++buffer[at];
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
}

} // namespace quimbel
