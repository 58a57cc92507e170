#pragma once

#include "core/editor/tools/cursor.h"

namespace quimbel::zarvel {

/// The cursors of the schematic's own objects, after the shared ones.
struct SchematicCursor {
    static constexpr Cursor JONCTION = ownCursor(0);
    static constexpr Cursor NUMERO = ownCursor(1);
    static constexpr Cursor RENVOIF = ownCursor(2);
    static constexpr Cursor ENTREBUS = ownCursor(3);
    static constexpr Cursor FIL = ownCursor(4);
    static constexpr Cursor FIL_ANGLE = ownCursor(5);
    static constexpr Cursor FIL_SCINDER = ownCursor(6);
    static constexpr Cursor CABLE = ownCursor(7);
    static constexpr Cursor CABLE_ANGLE = ownCursor(8);
    static constexpr Cursor CABLE_DEF = ownCursor(9);
    static constexpr Cursor CABLE_DEF_A = ownCursor(10);
    static constexpr Cursor CABLE_DEF_T = ownCursor(11);
    static constexpr Cursor ENTREBUS_A = ownCursor(12);
    static constexpr Cursor BORNIER = ownCursor(13);
};

/// Hands core the looks of the cursors above. Called once at start.
void addSchematicCursors();

} // namespace quimbel::zarvel
