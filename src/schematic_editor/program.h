#pragma once

namespace quimbel::zarvel {

/// Runs Zarvel, or hands the command line to the one that already runs.
int run(int& argc, char** argv);

} // namespace quimbel::zarvel
