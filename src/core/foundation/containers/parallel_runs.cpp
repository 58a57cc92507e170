#include "core/foundation/containers/parallel_runs.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace quimbel {

namespace {

/// The user's other programs keep the rest of the machine.
constexpr std::size_t mostRuns = 4;

} // namespace

std::size_t runCountFor(std::size_t count, std::size_t fewest)
{
    // Asking the system reads a file each time.
    static const std::size_t available = std::max(1u, std::thread::hardware_concurrency());
    return std::clamp<std::size_t>(count / std::max<std::size_t>(fewest, 1), 1,
                                   std::min(available, mostRuns));
}

void forEachRun(
    std::size_t count, std::size_t fewest,
    const std::function<void(std::size_t run, std::size_t first, std::size_t last)>& run)
{
    const std::size_t runs = runCountFor(count, fewest);
    const std::size_t share = (count + runs - 1) / runs;
    std::vector<std::exception_ptr> failures(runs);
    const auto guarded = [&](std::size_t index) {
        const std::size_t first = index * share;
        try {
            run(index, first, std::min(count, first + share));
        } catch (...) {
            failures[index] = std::current_exception();
        }
    };

    std::vector<std::jthread> helpers;
    for (std::size_t index = 1; index < runs && index * share < count; ++index) {
        try {
            helpers.emplace_back(guarded, index);
        } catch (const std::system_error&) {
            guarded(index); // The system has no thread to spare: this one does the run.
        }
    }
    guarded(0);
    // The others write into what the caller holds: they must end before it is handed back.
    helpers.clear();
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

} // namespace quimbel
