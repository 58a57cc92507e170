#pragma once

namespace quimbel::tessup {

/// Hands core the two kinds of document that Tessup paints, and what else it needs to know.
void prepareCore();

/// Runs Tessup.
int run(int& argc, char** argv);

} // namespace quimbel::tessup
