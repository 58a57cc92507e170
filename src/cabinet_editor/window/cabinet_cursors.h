#pragma once

#include "core/editor/tools/cursor.h"

namespace quimbel::mokran {

/// The cursors of the cabinet's own objects, after the shared ones: DEP moves the object, DIMH
/// and DIMV stretch it along and across, CHAMP moves its label.
struct CabinetCursor {
    static constexpr Cursor RAIL_DEP = ownCursor(0);
    static constexpr Cursor RAIL_DIMH = ownCursor(1);
    static constexpr Cursor RAIL_DIMV = ownCursor(2);
    static constexpr Cursor RAIL_CHAMP = ownCursor(3);
    static constexpr Cursor GOUL_DEP = ownCursor(4);
    static constexpr Cursor GOUL_DIMH = ownCursor(5);
    static constexpr Cursor GOUL_DIMV = ownCursor(6);
    static constexpr Cursor GOUL_CHAMP = ownCursor(7);
    static constexpr Cursor ZRE = ownCursor(8);
    static constexpr Cursor ZRE_TE = ownCursor(9);
    static constexpr Cursor ZRE_AN = ownCursor(10);
    static constexpr Cursor ZRE_LI = ownCursor(11);
    static constexpr Cursor BORNIER = ownCursor(12);
    static constexpr Cursor DAT_FL = ownCursor(13);
    static constexpr Cursor DAT_FL_AN = ownCursor(14);
    static constexpr Cursor DAT_FL_TE = ownCursor(15);
};

/// Hands core the looks of the cursors above. Called once at start.
void addCabinetCursors();

} // namespace quimbel::mokran
