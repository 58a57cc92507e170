#pragma once

#include <QByteArray>

#include <chrono>
#include <optional>

// Some libraries that read other people's files can loop or allocate without end on a damaged one.
// Such a reading runs in a child process of bounded memory and time, which can only hand its
// result back. The child is this same program started anew, not a fork of it: a fork of a process
// with threads may find a lock held forever.

namespace quimbel {

struct IsolationLimits {
    qint64 memory = 0; ///< Bytes that the child may take beyond what it starts with.
    std::chrono::seconds time{0};
};

/// A piece of work that a child runs on what it is given, and whose result it hands back.
using IsolatedWork = QByteArray (*)(const QByteArray& input);

/// Makes the work known by that name to every process of the program. Call it while statics are
/// initialised, so that the child knows it too.
bool registerIsolatedWork(const char* name, IsolatedWork work);

/// Nothing when the work throws, is unknown, or the child dies or goes beyond its limits.
std::optional<QByteArray> runIsolated(const char* name, const QByteArray& input,
                                      const IsolationLimits& limits);

/// In a child started by `runIsolated`, runs the work and ends the process; elsewhere it returns.
/// Every program calls it first, before it opens any window.
void runIsolatedWorkIfAsked(int argc, char** argv);

} // namespace quimbel
