#pragma once

namespace quimbel::zarvel {

/// Hands core what Zarvel's documents are and what it calls its settings and help. `run` does it
/// first.
void prepareCore();

/// Runs Zarvel, or hands the command line to the one that already runs.
int run(int& argc, char** argv);

} // namespace quimbel::zarvel
