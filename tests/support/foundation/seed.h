#pragma once

namespace quimbel::test {

/// The seed of a randomised test: QUIMBEL_SEED when it is set, which replays a run, or else a new
/// one for each run. It is printed, so that a failure found once can be replayed.
unsigned randomSeed();

} // namespace quimbel::test
