/*
 * Chooses the cursor for the part of a drawing under the pointer. The kind of drawing selects a
 * trio of cursors, and `PartCursors::over` picks from it by part; text and curves are decided
 * apart.
 */
#include "core/editor/tools/drawing/drawing_cursors.h"

#include "core/editor/tools/drawing/drawing_drags.h"

namespace quimbel {

namespace {

struct PartCursors {
    Cursor whole;
    Cursor side;
    Cursor corner; ///< Or end.

    Cursor over(TPositionSD part) const
    {
        // Corners and line ends are tested first, then the drawing as a whole; what remains counts
        // as a side.
        if (isCorner(part) || part == TPositionSD::pBout1 || part == TPositionSD::pBout2)
            return corner;
        return part == TPositionSD::pNul ? whole : side;
    }
};

} // namespace

Cursor drawingCursor(const TDessinDsT& drawing, TPositionSD part, bool inTitleBlock)
{
    using enum Cursor;
    // The rows follow the values of `Tipe`, which indexes them. Where a figure has no shape of its
    // own for a part, its whole cursor is repeated.
    constexpr std::array<PartCursors, 4> onFolio{{{DST_RE, DST_RE_LI, DST_RE_AN},
                                                  {DST_RA, DST_RA_LI, DST_RA_AN},
                                                  {DST_LI, DST_LI, DST_LI_AN},
                                                  {DST_CE, DST_CE, DST_CE}}};
    constexpr std::array<PartCursors, 4> inBlock{{{DST_CAR_RE, DST_CAR_RE_LI, DST_CAR_RE_AN},
                                                  {DST_CAR_RA, DST_CAR_RA_LI, DST_CAR_RA_AN},
                                                  {DST_CAR_LI, DST_CAR_LI, DST_CAR_LI_AN},
                                                  {DST_CAR_CE, DST_CAR_CE, DST_CAR_CE}}};
    // Kinds beyond `dst_cerc` share its row.
    const int kind = int(std::min(drawing.Tipe, TDessinSansTexte::dst_cerc));
    return (inTitleBlock ? inBlock : onFolio)[kind].over(part);
}

Cursor drawingCursor(const TDessinDaT& drawing, TPositionSD part)
{
    using enum Cursor;
    const bool onText = part == TPositionSD::ptext;
    if (drawing.IsRectangle())
        return onText ? DAT_FCT_TE : PartCursors{DAT_FCT, DAT_FCT_LI, DAT_FCT_AN}.over(part);
    // This kind shows no end cursor, in keeping with its drag, which moves it whole by either end.
    if (drawing.Tipe == TDessinAvecTexte::dat_flI)
        return onText ? DAT_I_TE : DAT_I;
    return onText ? DAT_U_TE : PartCursors{DAT_U, DAT_U, DAT_U_AN}.over(part);
}

Cursor curveCursor(TPositionSD part)
{
    // The two end points have their own cursor; a part that is neither an end nor the curve itself
    // shows the one for control points.
    if (part == TPositionSD::BzA1 || part == TPositionSD::BzA2)
        return Cursor::BEZIER_EXT;
    return part == TPositionSD::BzCbe ? Cursor::BEZIER_CBE : Cursor::BEZIER_PTC;
}

} // namespace quimbel
