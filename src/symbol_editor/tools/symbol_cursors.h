#pragma once

#include "core/editor/tools/cursor.h"

namespace quimbel::plenor {

/// The cursors of the symbol's own parts, after the shared ones.
struct SymbolCursor {
    static constexpr Cursor ANGLE = ownCursor(0);
    static constexpr Cursor CONTOUR = ownCursor(1);
    static constexpr Cursor ARC = ownCursor(2);
    static constexpr Cursor ARC_ANGLE = ownCursor(3);
    static constexpr Cursor ZONE_DESSIN = ownCursor(4);
    static constexpr Cursor ZONE_ANGLE = ownCursor(5);
    static constexpr Cursor ZONE_CONTOUR = ownCursor(6);
    static constexpr Cursor NOM = ownCursor(7);
    static constexpr Cursor NUM = ownCursor(8);
    static constexpr Cursor DESSIN = ownCursor(9);
};

/// Hands core the looks of the cursors above. Called once at start.
void addSymbolCursors();

} // namespace quimbel::plenor
