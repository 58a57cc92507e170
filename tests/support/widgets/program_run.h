#pragma once

#include <gtest/gtest.h>

// Tests and benchmarks run under the programs' own application object, so that an exception that
// reaches the event loop is reported there as it is to a user, never thrown on into the test.

namespace quimbel::test {

/// Runs the isolated work that a child process was started for, or else every registered test.
int runUnderProgramApplication(int argc, char** argv);

} // namespace quimbel::test
