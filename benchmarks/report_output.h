#pragma once

#include <gtest/gtest.h>

#include <iostream>

namespace quimbel::test {

/// The standard output holds the benchmarks' report alone, which may be JSON or CSV: the harness
/// that runs them tells of its failures on the standard error.
class FailuresOnErrorStream : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        if (!result.failed())
            return;
        // An exception that escapes a benchmark has no place in the source.
        if (result.file_name())
            std::cerr << result.file_name() << ':' << result.line_number() << ": ";
        std::cerr << result.summary() << '\n';
    }
};

inline void keepStandardOutputForTheReport()
{
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new FailuresOnErrorStream);
}

} // namespace quimbel::test
