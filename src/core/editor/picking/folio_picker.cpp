/*
 * Answers what lies at the pointer on one folio for texts, notes, images, drawings, table cells
 * and curves. The constructor fixes the folio, the paint options, the snap step and two points;
 * the queries then read the host's document directly. Most of them hand a list and a test to
 * `first`, which stops at the first object that passes, so list order decides between overlapping
 * objects. Tests on laid-out text and on images use `exact_`, most tests on line work use
 * `point_`.
 */
#include "core/editor/picking/folio_picker.h"

#include "core/editor/host/editor_host.h"
#include "core/foundation/geometry/distance.h"
#include "core/foundation/geometry/hit_test.h"
#include "core/model/table/table.h"
#include "core/render/canvas/placed_text.h"
#include "core/render/drawing/drawing_painter.h"
#include "core/render/drawing/text_painter.h"

namespace quimbel {

// `at` replaces only `point_`; `exact_` still comes from the event, so texts and images are tested
// at the pointer even when another point is given. The host is kept by reference and must outlive
// the picker, while the folio number is read once and does not follow a later change of folio.
FolioPicker::FolioPicker(const EditorHost& host, const PointerEvent& event,
                         std::optional<TPoint> at)
    : host_(host), paint_(host.paintOptions()), folio_(host.activeFolio()),
      snap_(event.viewport.Accro()),
      point_(at.value_or(event.fine)), exact_{roundToInt(event.exact.x()),
                                              roundToInt(event.exact.y())}
{
}

bool FolioPicker::isOn(const PlacedText& text) const
{
    return text.contains(exact_);
}

// The bound is strict: with the default reach of 100, a point at 99 is near and one at exactly 100
// is not.
bool FolioPicker::isNear(TPoint point, double distance) const
{
    return DistancePoints(point_, point) < distance;
}

// `distance` is this method's own copy, so a value narrowed by the call does not carry over: every
// segment a caller tries is measured against the full reach.
std::optional<TPositionSD> FolioPicker::partOfSegment(TPoint a, TPoint b, double distance) const
{
    return DistanceSegmentMin(a, b, point_, distance);
}

// Visibility is asked first, which spares laying out a text that is not shown.
bool FolioPicker::isOnText(const TTexte& text) const
{
    return text.IsVisibleEcran() && isOn(placedText(paint_, text));
}

Hit<TTexte> FolioPicker::ChercherTexte() const
{
    return first<TTexte>(host_.document().ListT.onFolio(folio_),
                         [this](const TTexte& text) { return isOnText(text); });
}

// These texts belong to the folio object itself, not to the document's list filtered by folio, but
// they pass the same test.
Hit<TTexte> FolioPicker::ChercherTexteCartouche() const
{
    return first<TTexte>(host_.document().folio(folio_).LCartoucheTex,
                         [this](const TTexte& text) { return isOnText(text); });
}

Hit<TZoneTexte> FolioPicker::ChercherZoneTexte() const
{
    return first<TZoneTexte>(host_.document().ListZt.onFolio(folio_), [&](const TZoneTexte& zone) {
        return zone.IsVisibleEcran() && textBox(paint_, zone).contains(toPointF(exact_));
    });
}

// Tested at `point_`, unlike the text zones above, so a point given to the constructor does move
// this test.
Hit<TZoneNote> FolioPicker::ChercherNote() const
{
    return first<TZoneNote>(host_.document().ListZn.onFolio(folio_), [&](const TZoneNote& note) {
        return noteBox(note).contains(toPointF(point_));
    });
}

std::optional<TPositionSD> FolioPicker::partOf(const TLogoQH& image) const
{
    // The handles come before the inside: a pointer just within the edge satisfies both tests, and
    // the inside would otherwise hide the handle. The tolerance follows the snap step, so a step
    // of 400 gives 200.
    if (const auto handle = ChercherPoigneeRectangle(exact_, image.Pos, image.Angle(3), snap_ / 2))
        return handle;
    if (toRectF(image.Pos, image.Angle(3)).contains(toPointF(exact_)))
        return TPositionSD::pDZone;
    return {};
}

Hit<TLogoQH> FolioPicker::ChercherImage() const
{
    return first<TLogoQH>(host_.document().ListLo.onFolio(folio_),
                          [this](const TLogoQH& image) { return partOf(image); });
}

Hit<TLogoQH> FolioPicker::ChercherImageCartouche() const
{
    return first<TLogoQH>(host_.document().folio(folio_).LCartoucheLog,
                          [this](const TLogoQH& image) { return partOf(image); });
}

// A rectangle is found by its handles alone: a point well inside it gives nothing, so objects
// behind it can still be found. Rectangles and lines use the fixed `reach` at `point_`, circles
// the exact pointer.
std::optional<TPositionSD> FolioPicker::partOf(const TDessinDsT& drawing) const
{
    if (drawing.IsRectangle())
        return ChercherPoigneeRectangle(point_, drawing.A1, drawing.A2, reach);
    if (drawing.IsLigne())
        return partOfSegment(drawing.A1, drawing.A2);
    if (drawing.IsCercle() &&
        PointSurCercle(exact_, drawing.Taille().Min(), drawing.Taille().Max()))
        return TPositionSD::pEntre;
    return {};
}

Hit<TDessinDsT> FolioPicker::ChercherDessinDst() const
{
    return first<TDessinDsT>(host_.document().ListDst.onFolio(folio_),
                             [this](const TDessinDsT& drawing) { return partOf(drawing); });
}

// The hit's `side` keeps its default here and says nothing about where in the cell the pointer is.
CellHit FolioPicker::ChercherZoneTexteCase() const
{
    for (const TTableau* table : host_.document().ListTab.onFolio(folio_)) {
        for (const TCase& cell : table->ListCase) {
            if (textBox(paint_, cell.ZText).contains(toPointF(exact_)))
                return {table, &cell};
        }
    }
    return {};
}

CellHit FolioPicker::ChercherBordureTableau() const
{
    for (const TTableau* table : host_.document().ListTab.onFolio(folio_)) {
        for (const TCase& cell : table->ListCase) {
            for (const TSens side : cellSides) {
                // Only whether the side was touched counts; the part of the segment is dropped.
                // Where two cells have borders within reach, the earlier cell in the list gets the
                // hit.
                if (partOf(cell.Bordure[side]))
                    return {table, &cell, side};
            }
        }
    }
    return {};
}

Hit<TDessinDsT> FolioPicker::ChercherDessinCartouche() const
{
    return first<TDessinDsT>(host_.document().folio(folio_).LCartoucheDst,
                             [this](const TDessinDsT& drawing) { return partOf(drawing); });
}

Hit<TDessinDaT> FolioPicker::ChercherDessinDat() const
{
    // The return type is spelled out because the branches give both a plain part and an optional
    // one; it also makes `first` keep the part. The text wins over the shape, and whatever is not
    // a rectangle is tested as a segment from `A1` to `A2`.
    const auto part = [this](const TDessinDaT& drawing) -> std::optional<TPositionSD> {
        if (isOn(placedText(paint_, drawing)))
            return TPositionSD::ptext;
        if (drawing.IsRectangle())
            return ChercherPoigneeRectangle(point_, drawing.A1, drawing.A2, reach);
        return partOfSegment(drawing.A1, drawing.A2);
    };
    return first<TDessinDaT>(host_.document().ListDat.onFolio(folio_), part);
}

Hit<TDessinCourbe> FolioPicker::ChercherCourbe() const
{
    // A quarter of the snap step: 100 for a step of 400.
    return first<TDessinCourbe>(
        host_.document().ListDcb.onFolio(folio_),
        [this](const TDessinCourbe& curve) { return curve.PointSurBezier(point_, snap_ / 4); });
}

} // namespace quimbel
