/*
 * Pairs the symbol's cursors with icon names and hands the whole table to core in one call.
 * Related cursors share an icon and differ by their grip: ANGLE and CONTOUR both use "draw-line",
 * one with a corner, the other with a side.
 */
#include "symbol_editor/tools/symbol_cursors.h"

namespace quimbel::plenor {

void addSymbolCursors()
{
    static constexpr CursorLook looks[] = {
        {SymbolCursor::ANGLE, "draw-line", Grip::Corner},
        {SymbolCursor::CONTOUR, "draw-line", Grip::Side},
        {SymbolCursor::ARC, "draw-halfcircle3", Grip::Side},
        {SymbolCursor::ARC_ANGLE, "draw-halfcircle3", Grip::Corner},
        {SymbolCursor::ZONE_DESSIN, "draw-polygon"},
        {SymbolCursor::ZONE_ANGLE, "draw-polygon", Grip::Corner},
        {SymbolCursor::ZONE_CONTOUR, "draw-polygon", Grip::Side},
        {SymbolCursor::NOM, "symbol-pin", Grip::Text},
        {SymbolCursor::NUM, "format-list-ordered", Grip::Text},
        {SymbolCursor::DESSIN, "function-block"},
    };
    addCursorLooks(looks);
}

} // namespace quimbel::plenor
