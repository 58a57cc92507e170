#include "support/foundation/skips_in_ci.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <iostream>

namespace quimbel::test {

// Turns a passing run into exit code 1 if tests were skipped and CI is exactly "true"; a result
// that is already non-zero comes back unchanged.
int failingSkipsInContinuousIntegration(int result)
{
    const int skipped = testing::UnitTest::GetInstance()->skipped_test_count();
    if (result != 0 || skipped == 0 || qgetenv("CI") != "true")
        return result;
    std::cerr << skipped << " skipped in continuous integration, which should have installed "
              << "what they need: see scripts/set-up.\n";
    return 1;
}

} // namespace quimbel::test
