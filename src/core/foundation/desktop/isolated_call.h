#pragma once

#include <QByteArray>

#include <chrono>
#include <functional>
#include <optional>

// Some libraries that read other people's files can loop or allocate without end on a damaged one.
// Such a reading runs in a child process of bounded memory and time, which can only hand its
// result back.

namespace quimbel {

struct IsolationLimits {
    qint64 memory = 0; ///< Bytes that the child may take beyond what it starts with.
    std::chrono::seconds time{0};
};

/// Nothing when the work throws, or the child dies or goes beyond its limits.
std::optional<QByteArray> runIsolated(const std::function<QByteArray()>& work,
                                      const IsolationLimits& limits);

} // namespace quimbel
