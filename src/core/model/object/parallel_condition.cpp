#include "core/model/object/parallel_condition.h"

#include <algorithm>
#include <thread>

namespace quimbel {

namespace {

/// Below this, starting a thread costs more than it saves.
constexpr std::size_t fewestPerThread = 2048;
/// The user's other programs keep the rest of the machine.
constexpr std::size_t mostThreads = 4;

std::size_t threadsFor(std::size_t count)
{
    // Asking the system reads a file each time.
    static const std::size_t available = std::max(1u, std::thread::hardware_concurrency());
    return std::clamp<std::size_t>(count / fewestPerThread, 1, std::min(available, mostThreads));
}

} // namespace

std::vector<char> holdsForEach(std::size_t count, const std::function<bool(std::size_t)>& condition)
{
    std::vector<char> holds(count);
    const auto run = [&](std::size_t first, std::size_t last) {
        for (std::size_t index = first; index < last; ++index)
            holds[index] = condition(index);
    };

    const std::size_t threads = threadsFor(count);
    const std::size_t share = (count + threads - 1) / threads;
    std::vector<std::jthread> helpers;
    for (std::size_t first = share; first < count; first += share)
        helpers.emplace_back(run, first, std::min(count, first + share));
    run(0, std::min(count, share));
    // The others write into `holds`: they must end before it is handed back.
    helpers.clear();
    return holds;
}

} // namespace quimbel
