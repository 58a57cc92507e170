/*
 * Finds which captioned drawing lies under the pointer and which part of it is hit. Each drawing
 * of the active folio is tested by its text first, then by a test that suits its shape, and the
 * first match ends the search even if a later drawing is nearer.
 */
#include "cabinet_editor/tools/editing/captioned_hit.h"

#include "core/foundation/geometry/arithmetic.h"
#include "core/foundation/geometry/hit_test.h"
#include "core/render/canvas/placed_text.h"
#include "core/render/drawing/drawing_painter.h"

namespace quimbel::mokran {

namespace {

std::optional<TPositionSD> nearSegment(TPoint a, TPoint b, TPoint point)
{
    double reach = FolioPicker::reach;
    return DistanceSegmentMin(a, b, point, reach);
}

std::optional<TPositionSD> partOfDimension(const TDessinDaT& dimension, TPoint point,
                                           const DimensionStyle& style)
{
    // Without computed lines, a dimension can be found by its text alone.
    const std::optional<T6Points> lines = dimension.CalculerPointCotation(style);
    if (!lines)
        return {};
    // The attachment lines are tried before the dimension line, so near a point where they meet
    // the end wins over the body.
    if (nearSegment(lines->G, lines->E, point))
        return TPositionSD::pBout1;
    if (nearSegment(lines->H, lines->F, point))
        return TPositionSD::pBout2;
    if (nearSegment(lines->C, lines->D, point))
        return TPositionSD::pFle;
    return {};
}

} // namespace

Hit<TDessinDaT> ChercherDessinDatArmoire(const CabinetPick& pick)
{
    const PaintOptions paint = pick.host.paintOptions();
    const DimensionStyle style = pick.host.document().dimensionStyle();
    const TPoint point = pick.event.fine;
    // The text is tested at the exact position, rounded to whole units, while the lines and frames
    // use the `fine` one.
    const TPoint exact{roundToInt(pick.event.exact.x()), roundToInt(pick.event.exact.y())};
    for (const TDessinDaT* drawing :
         pick.host.document().ListDat.onFolio(pick.host.activeFolio())) {
        std::optional<TPositionSD> part;
        // The order of these tests matters: a text lying on its own line counts as text, and a
        // dimension must not reach the last test, which would look along A1 to A2 instead of along
        // its drawn lines.
        if (placedText(paint, *drawing).contains(exact))
            part = TPositionSD::ptext;
        else if (drawing->IsCotationAvecLigneAttache())
            part = partOfDimension(*drawing, point, style);
        else if (drawing->IsRectangle())
            part = ChercherPoigneeRectangle(point, drawing->A1, drawing->A2, FolioPicker::reach);
        else
            part = nearSegment(drawing->A1, drawing->A2, point);
        if (part)
            return {drawing, *part};
    }
    return {};
}

} // namespace quimbel::mokran
