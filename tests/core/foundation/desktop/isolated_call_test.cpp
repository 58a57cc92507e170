#include "core/foundation/desktop/isolated_call.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace quimbel {

namespace {

using namespace std::chrono_literals;

constexpr IsolationLimits limits{.memory = qint64(64) << 20, .time = 1s};

} // namespace

TEST(IsolatedCalls, HandBackWhatTheWorkGives)
{
    const QByteArray large(3 << 20, 'x'); // More than a pipe holds at once.
    EXPECT_EQ(runIsolated([&] { return large; }, limits), large);
    EXPECT_EQ(runIsolated([] { return QByteArray(); }, limits), QByteArray());
}

TEST(IsolatedCalls, GiveNothingForWorkThatFailsOrRunsAway)
{
    EXPECT_EQ(runIsolated([]() -> QByteArray { throw std::runtime_error("non"); }, limits),
              std::nullopt);
    const auto allocateForever = []() -> QByteArray {
        std::vector<QByteArray> kept;
        for (;;)
            kept.emplace_back(1 << 20, 'x');
    };
    EXPECT_EQ(runIsolated(allocateForever, limits), std::nullopt);
    const auto loopForever = []() -> QByteArray {
        for (volatile bool spinning = true; spinning;) {
        }
        return {};
    };
    EXPECT_EQ(runIsolated(loopForever, limits), std::nullopt);
}

} // namespace quimbel
