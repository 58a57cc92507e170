#pragma once

namespace quimbel::bravik {

/// Runs Bravik.
int run(int& argc, char** argv);

} // namespace quimbel::bravik
