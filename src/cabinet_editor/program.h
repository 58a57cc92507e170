#pragma once

namespace quimbel::mokran {

/// Hands core what cabinets are and what the cabinet editor calls its settings and help. `run`
/// does it first.
void prepareCore();

/// Runs the cabinet editor, or hands the command line to the one that already runs.
int run(int& argc, char** argv);

} // namespace quimbel::mokran
