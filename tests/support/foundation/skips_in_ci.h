#pragma once

namespace quimbel::test {

/// The exit code of a test run that gave `result`. Where CI=true, as continuous integration sets
/// it, a skipped test fails the run: CI installs everything that the tests use, so a skip there is
/// a missing install step rather than a machine that lacks something.
int failingSkipsInContinuousIntegration(int result);

} // namespace quimbel::test
