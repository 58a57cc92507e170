/*
 * Registers small pieces of work by name, then runs them through runIsolated, which carries them
 * out in another process under limits on memory and time. Bytes go in and come back; work that
 * throws, exceeds a limit or is unknown gives nullopt.
 */
#include "core/foundation/desktop/isolated_call.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace quimbel {

namespace {

using namespace std::chrono_literals;

constexpr IsolationLimits limits{.memory = qint64(64) << 20, .time = 1s};

// Registration happens while statics are initialised, before the tests run. The && chain stops at
// the first failure and leaves known false, which the first test checks.
const bool known =
    registerIsolatedWork("echo", [](const QByteArray& input) { return input; }) &&
    registerIsolatedWork(
        "throw", [](const QByteArray&) -> QByteArray { throw std::runtime_error("non"); }) &&
    registerIsolatedWork("allocate",
                         [](const QByteArray&) -> QByteArray {
                             // Keeping the blocks makes memory grow by 1 MiB a turn, so the 64 MiB
                             // limit is reached within 64 turns.
                             std::vector<QByteArray> kept;
                             for (;;)
                                 kept.emplace_back(1 << 20, 'x');
                         }) &&
    registerIsolatedWork("application",
                         [](const QByteArray&) {
                             return QByteArray::number(QCoreApplication::instance() != nullptr);
                         }) &&
    registerIsolatedWork("loop", [](const QByteArray&) -> QByteArray {
        // The volatile read keeps the compiler from assuming that the loop ends and removing it.
        for (volatile bool spinning = true; spinning;) {
        }
        return {};
    });

} // namespace

TEST(IsolatedCalls, HandBackWhatTheWorkGives)
{
    ASSERT_TRUE(known);
    const QByteArray large(3 << 20, 'x'); // More than a pipe holds at once.
    EXPECT_EQ(runIsolated("echo", large, limits), large);
    // An empty result is still a result and must differ from the nullopt of a failure.
    EXPECT_EQ(runIsolated("echo", {}, limits), QByteArray());
}

TEST(IsolatedCalls, GiveNothingForWorkThatFailsOrRunsAwayOrIsUnknown)
{
    for (const char* work : {"throw", "allocate", "loop", "unknown"}) {
        SCOPED_TRACE(work);
        EXPECT_EQ(runIsolated(work, "", limits), std::nullopt);
    }
}

TEST(IsolatedCalls, RunInAProgramStartedAfreshNotInACopyOfThisOne)
{
    // A copy would have this process's application object.
    EXPECT_EQ(runIsolated("application", {}, limits), "0");
}

} // namespace quimbel
