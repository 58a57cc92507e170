/*
 * Looks a layout up by the object's address and the part number, and calls `place` only when that
 * pair has none yet.
 */
#include "core/editor/picking/placed_text_cache.h"

namespace quimbel {

const PlacedText& PlacedTextCache::get(const void* object, int part,
                                       const std::function<PlacedText()>& place)
{
    const std::pair key{object, part};
    auto found = placed_.find(key);
    if (found == placed_.end())
        found = placed_.emplace(key, place()).first;
    // Map nodes do not move, so the reference stays good until `documentChanged` clears the map.
    return found->second;
}

} // namespace quimbel
