/*
 * Gives core the picture for each cursor of the cabinet's own objects. Cursors of one object share
 * an icon name and differ by their grip, which tells moving from stretching or moving a label.
 */
#include "cabinet_editor/window/cabinet_cursors.h"

namespace quimbel::mokran {

void addCabinetCursors()
{
    // Rows without a grip take the default of CursorLook. Being static, the table outlives this
    // call.
    static constexpr CursorLook looks[] = {
        {CabinetCursor::RAIL_DEP, "mk-rail"},
        {CabinetCursor::RAIL_DIMH, "mk-rail", Grip::Side},
        {CabinetCursor::RAIL_DIMV, "mk-rail", Grip::Corner},
        {CabinetCursor::RAIL_CHAMP, "mk-rail", Grip::Text},
        {CabinetCursor::GOUL_DEP, "mk-duct"},
        {CabinetCursor::GOUL_DIMH, "mk-duct", Grip::Side},
        {CabinetCursor::GOUL_DIMV, "mk-duct", Grip::Corner},
        {CabinetCursor::GOUL_CHAMP, "mk-duct", Grip::Text},
        {CabinetCursor::ZRE, "mk-reserved-zone"},
        {CabinetCursor::ZRE_TE, "mk-reserved-zone", Grip::Text},
        {CabinetCursor::ZRE_AN, "mk-reserved-zone", Grip::Corner},
        {CabinetCursor::ZRE_LI, "mk-reserved-zone", Grip::Side},
        {CabinetCursor::BORNIER, "view-file-columns"},
        {CabinetCursor::DAT_FL, "voltage-arrow"},
        {CabinetCursor::DAT_FL_AN, "voltage-arrow", Grip::Corner},
        {CabinetCursor::DAT_FL_TE, "voltage-arrow", Grip::Text},
    };
    addCursorLooks(looks);
}

} // namespace quimbel::mokran
