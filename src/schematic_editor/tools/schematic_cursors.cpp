/*
 * Gives each schematic cursor an icon name and, where needed, a grip, then registers the whole
 * table in one call. Variants share an icon and differ by grip.
 */
#include "schematic_editor/tools/schematic_cursors.h"

namespace quimbel::zarvel {

void addSchematicCursors()
{
    // Rows name their cursor, so their order is free: ENTREBUS_A, number 12, sits beside ENTREBUS,
    // number 3. A row without a third value keeps CursorLook's default grip.
    static constexpr CursorLook looks[] = {
        {SchematicCursor::JONCTION, "zv-junction"},
        {SchematicCursor::NUMERO, "zv-number"},
        {SchematicCursor::RENVOIF, "zv-folio-reference"},
        {SchematicCursor::ENTREBUS, "zv-cable-entry"},
        {SchematicCursor::ENTREBUS_A, "zv-cable-entry", Grip::Corner},
        {SchematicCursor::FIL, "zv-wire", Grip::Side},
        {SchematicCursor::FIL_ANGLE, "zv-wire", Grip::Corner},
        {SchematicCursor::FIL_SCINDER, "zv-wire-split"},
        {SchematicCursor::CABLE, "zv-cable", Grip::Side},
        {SchematicCursor::CABLE_ANGLE, "zv-cable", Grip::Corner},
        {SchematicCursor::CABLE_DEF, "zv-cable-draw"},
        {SchematicCursor::CABLE_DEF_A, "zv-cable-draw", Grip::Corner},
        {SchematicCursor::CABLE_DEF_T, "zv-cable-draw", Grip::Text},
        {SchematicCursor::BORNIER, "view-file-columns"},
    };
    addCursorLooks(looks);
}

} // namespace quimbel::zarvel
