#include "support/foundation/seed.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <iostream>
#include <random>

namespace quimbel::test {

// Takes the seed from the environment or draws one, then prints it and records it in the test's
// XML report.
unsigned randomSeed()
{
    bool given = false;
    const unsigned seed = qEnvironmentVariable("QUIMBEL_SEED").toUInt(&given);
    // An unset or malformed variable leaves `given` false, while 0 counts as a given seed.
    const unsigned chosen = given ? seed : std::random_device()();
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::cout << (test ? test->name() : "") << ": QUIMBEL_SEED=" << chosen << " replays this run\n";
    testing::Test::RecordProperty("seed", std::to_string(chosen));
    return chosen;
}

} // namespace quimbel::test
