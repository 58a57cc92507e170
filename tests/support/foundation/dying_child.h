#pragma once

#include "support/foundation/saving_program.h"

#include <QtGlobal>

#include <unistd.h>

#include <functional>

// A write done in a child process of the test, which the test kills at a moment of its choice
// or makes fail under a `Hardship`, as a dying machine would: a full disk, a file-size limit, a
// folder without rights.

namespace quimbel::test {

/// How a child that writes ended.
enum class ChildEnd {
    Wrote,   ///< The work returned.
    Refused, ///< It threw an Error: the user is told of the failure.
    Killed,  ///< The test's kill came first.
    Broke,   ///< Any other way: a crash, another exception, rights that could not be given up.
};

/// Runs `work` in a forked child under `hardship`, to its end.
ChildEnd runInChild(const std::function<void()>& work, Hardship hardship = {});

/// Runs `work` in a forked child and sends it SIGKILL `delayUs` after the work began.
ChildEnd killInChild(const std::function<void()>& work, useconds_t delayUs);

/// The outcome of a series of kills.
struct KillRun {
    int killed = 0;    ///< Before the work ended,
    int finished = 0;  ///< or after it.
    qint64 workUs = 0; ///< How long the work takes when nothing stops it.
};

/// Kills `kills` children that run `work`, each at a random moment from the start of the work to
/// a little past the time that it takes alone; `prepare` sets the files up before each child,
/// and `check` looks at what it left, given the round. QUIMBEL_SEED replays the moments.
KillRun killAtRandomMoments(const std::function<void()>& prepare, const std::function<void()>& work,
                            int kills, const std::function<void(int)>& check);

} // namespace quimbel::test
