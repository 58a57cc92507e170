#pragma once

namespace quimbel::plenor {

/// Hands core what Plenor calls its settings, colours and help. `run` does it first.
void prepareCore();

/// Runs Plenor, or hands the command line to the one that already runs.
int run(int& argc, char** argv);

} // namespace quimbel::plenor
