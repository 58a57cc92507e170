#include "core/model/object/parallel_condition.h"

#include "core/foundation/containers/parallel_runs.h"

namespace quimbel {

namespace {

/// Below this, starting a thread costs more than it saves.
constexpr std::size_t fewestPerThread = 2048;

} // namespace

std::vector<char> holdsForEach(std::size_t count, const std::function<bool(std::size_t)>& condition)
{
    std::vector<char> holds(count);
    forEachRun(count, fewestPerThread, [&](std::size_t, std::size_t first, std::size_t last) {
        for (std::size_t index = first; index < last; ++index)
            holds[index] = condition(index);
    });
    return holds;
}

} // namespace quimbel
