/*
 * Turns a model point into one text for each direction and flags a coordinate that leaves the area
 * chosen in the options. Lengths are formatted first, then replaced by the folio's frame marks
 * when the unit is uRe.
 */
#include "core/editor/window/pointer_position.h"

#include "core/editor/host/editor_host.h"
#include "core/foundation/options/editor_options.h"
#include "core/render/folio/folio_preview.h"

namespace quimbel {

namespace {

enum WarnedArea { WarnedSheet, WarnedMargins, WarnedFrame };

// Empty when the warning is off or the option holds an unlisted value; neither coordinate is then
// flagged.
std::optional<QRectF> warnedArea(const TFolio& folio, const EditorOptions& options)
{
    if (!options.Souris.Avertir)
        return {};
    switch (options.Souris.ActionAvertir) {
    case WarnedSheet:
        return pageRect(folio);
    case WarnedMargins:
        return toRectF(folio.PosMargeHG(), folio.PosMargeBD());
    case WarnedFrame:
        return toRectF(folio.PosOrigineCadreHG(), folio.PosOrigineCadreBD());
    default:
        return {};
    }
}

QString lengthText(double length, TUnite unit)
{
    // The model counts hundredths of a millimetre: 1270 is 1.27 cm, 0.5 in or 12.7 mm. Any other
    // unit, uRe included, falls through to millimetres.
    if (unit == TUnite::uCm)
        return ReelEnTexte(2, length / 1000) + " cm";
    if (unit == TUnite::uInch)
        return ReelEnTexte(3, length / 2540) + " in";
    return ReelEnTexte(3, length / 100) + " mm";
}

} // namespace

PointerPosition describeLengths(TPoint point, TPoint origin, TUnite unit)
{
    const QPointF offset = toPointF(point) - toPointF(origin);
    PointerPosition position;
    position.x.text = lengthText(offset.x(), unit);
    position.y.text = lengthText(offset.y(), unit);
    return position;
}

PointerPosition describePointer(const EditorHost& host, TPoint point, TUnite unit)
{
    const TFolio& folio = host.document().folio(host.activeFolio());
    PointerPosition position = describeLengths(point, host.document().settings().Origine, unit);
    if (unit == TUnite::uRe) {
        position.x.text = folio.PositionH(point);
        position.y.text = folio.PositionV(point);
    }
    if (const auto area = warnedArea(folio, host.options())) {
        // Each direction is tested alone, and a point exactly on an edge counts as inside.
        position.x.outside = point.X < area->left() || point.X > area->right();
        position.y.outside = point.Y < area->top() || point.Y > area->bottom();
    }
    return position;
}

} // namespace quimbel
