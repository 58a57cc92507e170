#pragma once

#include "core/foundation/containers/parallel_runs.h"

#include <cstddef>
#include <exception>
#include <memory>
#include <stdexcept>
#include <vector>

namespace quimbel {

/// Objects made one for each index, on several threads, and taken back in order. What the making
/// of an index threw is thrown again when that index is taken, so that a caller that takes them
/// in order meets the failure that it would have met making them in turn, after the same objects.
template <typename T>
class ParallelMaking {
public:
    /// `make(index)` gives a std::unique_ptr<T>; it must only read what the others read.
    ParallelMaking(std::size_t count, const auto& make)
        : made_(count), failures_(runCountFor(count, fewestPerRun))
    {
        forEachRun(count, fewestPerRun, [&](std::size_t run, std::size_t first, std::size_t last) {
            for (std::size_t index = first; index < last; ++index) {
                try {
                    made_[index] = make(index);
                } catch (...) {
                    // What follows in this run is not made: the caller stops here.
                    failures_[run] = {index, std::current_exception()};
                    return;
                }
            }
        });
    }

    /// Once each.
    std::unique_ptr<T> take(std::size_t index)
    {
        if (made_[index])
            return std::move(made_[index]);
        for (const Failure& failure : failures_) {
            if (failure.error && failure.index == index)
                std::rethrow_exception(failure.error);
        }
        throw std::logic_error("an object was taken twice, or after its run failed");
    }

private:
    /// Making an object costs little: fewer than this many would not pay for a thread.
    static constexpr std::size_t fewestPerRun = 256;

    struct Failure {
        std::size_t index = 0;
        std::exception_ptr error;
    };

    std::vector<std::unique_ptr<T>> made_;
    std::vector<Failure> failures_; ///< The first of each run, if one failed.
};

} // namespace quimbel
