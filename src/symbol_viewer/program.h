#pragma once

namespace quimbel::ombrix {

/// Runs Ombrix.
int run(int& argc, char** argv);

} // namespace quimbel::ombrix
