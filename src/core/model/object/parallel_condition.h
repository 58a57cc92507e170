#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace quimbel {

/// Whether `condition(index)` holds, for every index below `count`. A long run is shared among a
/// few threads, so `condition` must only read, and read nothing that another call writes.
std::vector<char> holdsForEach(std::size_t count,
                               const std::function<bool(std::size_t)>& condition);

} // namespace quimbel
