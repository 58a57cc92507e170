/*
 * Answers which part of a single symbol lies at `point_`, the one point that every test here uses.
 * Pins, curves, small drawings and texts are taken in list order, the first that passes winning;
 * outlines and arcs narrow their reach as they go to find the nearest; zones are walked backwards.
 * Text tests go through `isOn`, which takes layouts from the cache shared through the host, so
 * repeated picks between edits do not measure again.
 */
#include "core/editor/picking/symbol_picker.h"

#include "core/editor/host/symbol_host.h"
#include "core/editor/picking/placed_text_cache.h"
#include "core/foundation/geometry/arithmetic.h"
#include "core/foundation/geometry/distance.h"
#include "core/foundation/geometry/hit_test.h"
#include "core/model/drawing/bezier.h"
#include "core/render/drawing/text_painter.h"
#include "core/render/symbol/pin_painter.h"
#include "core/render/symbol/symbol_painter.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quimbel {

namespace {

constexpr double outlineReach = 200; ///< 2 mm in the model, at any zoom.

/// The index of an object in its list.
template <typename T>
int indexIn(const std::vector<T>& list, const T& object)
{
    // Pointer subtraction holds only if `object` is an element of `list` itself; a reference to a
    // copy would give a meaningless index.
    return int(&object - list.data());
}

/// The nearest side of a closed outline within `best`, which it narrows; the later one among
/// equals.
std::optional<int> nearestSide(const TZoneDessin& zone, TPoint point, double& best)
{
    std::optional<int> side;
    const int corners = zone.LPt.count();
    for (int index = 0; index < corners; ++index) {
        const TPoint from = zone.LPt[index];
        // The modulo closes the outline: with 4 corners, index 3 joins corner 3 to corner 0. A
        // zone of one corner pairs it with itself, which the test for distinct ends below skips.
        const TPoint to = zone.LPt[(index + 1) % corners];
        if (from != to && DistanceSegmentMin(from, to, point, best))
            side = index;
    }
    return side;
}

// Tries corner, side and inside in that order, since a point near a corner may pass all three. The
// index in the hit is the number of the corner or side within the zone, and 0 for the inside; the
// zone itself is known by `object`.
Hit<TZoneDessin> zoneHit(const TZoneDessin& zone, TPoint point, double snap)
{
    if (const std::optional<int> corner = zone.PointSurAngleProche(point, snap))
        return {&zone, TPositionSD::pBout1, *corner};
    // `best` goes in as the limit and comes back as the distance of the side found. The second
    // comparison makes the limit strict: a side at exactly 200 is not a hit. Corners use the snap
    // step instead.
    double best = outlineReach;
    if (const std::optional<int> side = nearestSide(zone, point, best); side && best < outlineReach)
        return {&zone, TPositionSD::pEntre, *side};
    if (zone.PointDansZone(point))
        return {&zone, TPositionSD::pDZone, 0};
    return {};
}

} // namespace

// The symbol and the cache are held by reference, so the picker must not outlive them; the paint
// options are its own copy.
SymbolPicker::SymbolPicker(const SymbolHost& host, const PointerEvent& event,
                           std::optional<TPoint> at)
    : symbol_(host.symbol()), paint_(host.paintOptions()),
      // The laid-out texts are no part of the document: picking may keep them.
      texts_(const_cast<SymbolHost&>(host).extension<PlacedTextCache>()),
      point_(at.value_or(event.fine))
{
}

// `place` runs only when the cache has no entry for this object and part. The address is half of
// the key, so callers must pass the symbol's own element, not a copy.
bool SymbolPicker::isOn(const void* object, int part,
                        const std::function<PlacedText()>& place) const
{
    return texts_.get(object, part, place).contains(point_);
}

// The fixed `reach` applies here, with a strict bound, whatever the snap step.
Hit<TBroche> SymbolPicker::ChercherBroche() const
{
    for (int index = 0; index < int(symbol_.LBr.size()); ++index) {
        const TBroche& pin = symbol_.LBr[index];
        if (DistancePoints(point_, pin.Pos) < reach)
            return {&pin, TPositionSD::pDZone, index};
    }
    return {};
}

Hit<TContour> SymbolPicker::ContourSousPoint() const
{
    // The search narrows as it goes and changes nothing.
    auto& outlines = const_cast<std::vector<TContour>&>(symbol_.LCo);
    const std::optional<ContourHit> found = Chercher(outlines, point_, outlineReach);
    if (!found)
        return {};
    // The outline found lies in the symbol's own list, which is what lets its address give the
    // index.
    return {found->contour, found->part, indexIn(symbol_.LCo, *found->contour)};
}

Hit<TArc> SymbolPicker::ArcSousPoint(double snap, bool centres) const
{
    // For a snap step of 400 this starts at 100. An arc met at distance 30 leaves 30 for the arcs
    // after it, so a farther one cannot replace it.
    double reachLeft = snap / 4;
    Hit<TArc> found;
    for (const TArc& arc : symbol_.LAr) {
        // A centre ends the search at once, even if an earlier arc was already found. It is held
        // to the reach left at that moment, not to the starting one.
        if (centres && arc.PointSurCentre(point_, reachLeft))
            return {&arc, TPositionSD::pEntre, indexIn(symbol_.LAr, arc)};
        if (const std::optional<PartHit> hit = arc.PointSurArc(point_, reachLeft)) {
            reachLeft = hit->distance;
            found = {&arc, hit->part, indexIn(symbol_.LAr, arc)};
        }
    }
    return found;
}

Hit<TCourbe> SymbolPicker::CourbeSousPoint(double snap) const
{
    // Handles are easier to catch than the line: a snap step of 400 gives 200 for them and 100 for
    // the line.
    const double handleReach = snap / 2;
    const int lineReach = roundToInt(snap / 4);
    // Each curve is tested whole before the next, so the line of an earlier curve wins over a
    // handle of a later one.
    for (int index = 0; index < int(symbol_.LCb.size()); ++index) {
        const TCourbe& curve = symbol_.LCb[index];
        // The order settles ties: where a control point lies on an end, the end is found.
        const std::array<std::pair<TPoint, TPositionSD>, 4> handles = {{
            {curve.A1, TPositionSD::BzA1},
            {curve.A2, TPositionSD::BzA2},
            {curve.Pc1, TPositionSD::BzPc1},
            {curve.Pc2, TPositionSD::BzPc2},
        }};
        for (const auto& [handle, part] : handles) {
            if (DistancePoints(point_, handle) < handleReach)
                return {&curve, part, index};
        }
        if (PointSurPolyBezier(curve.RemplirTab(), point_, lineReach))
            return {&curve, TPositionSD::BzCbe, index};
    }
    return {};
}

Hit<TZoneDessin> SymbolPicker::ZoneSousPoint(double snap, bool* fromBackgrounds) const
{
    // All of `LZo` is tried before any of `LFs`. Within a list the walk is backwards, so the last
    // of several overlapping zones wins.
    for (const auto* list : {&symbol_.LZo, &symbol_.LFs}) {
        for (int index = int(list->size()) - 1; index >= 0; --index) {
            if (const Hit<TZoneDessin> hit = zoneHit((*list)[index], point_, snap)) {
                // Written only on a hit; without one the caller's variable keeps its value.
                if (fromBackgrounds)
                    *fromBackgrounds = list == &symbol_.LFs;
                return hit;
            }
        }
    }
    return {};
}

Hit<TBroche> SymbolPicker::BrocheSousPoint(double snap, bool onLine) const
{
    for (int index = 0; index < int(symbol_.LBr.size()); ++index) {
        if (symbol_.LBr[index].PointSur(point_, snap, onLine))
            return {&symbol_.LBr[index], TPositionSD::pDZone, index};
    }
    return {};
}

Hit<TMiniDessin> SymbolPicker::MiniDessinSousPoint() const
{
    for (int index = 0; index < int(symbol_.LMd.size()); ++index) {
        const TMiniDessin& drawing = symbol_.LMd[index];
        // The bounds include the edges: `Pos` (100, 100) with `Taille` (200, 50) holds X from 100
        // to 300 and Y from 100 to 150. `Pos` must be the corner with the lower coordinates, as
        // nothing is reordered here.
        const TPoint corner = drawing.Pos + drawing.Taille;
        if (point_.X >= drawing.Pos.X && point_.X <= corner.X && point_.Y >= drawing.Pos.Y &&
            point_.Y <= corner.Y)
            return {&drawing, TPositionSD::pDZone, index};
    }
    return {};
}

Hit<TBroche> SymbolPicker::firstPinText(int part, PinTextPlace place) const
{
    for (int index = 0; index < int(symbol_.LBr.size()); ++index) {
        const TBroche& pin = symbol_.LBr[index];
        // `part` keeps a pin's name and number apart in the cache, where both share the pin's
        // address. The lambda is used within this call, so capturing by reference is enough.
        if (isOn(&pin, part, [&] { return place(paint_, pin); }))
            return {&pin, TPositionSD::pDZone, index};
    }
    return {};
}

Hit<TBroche> SymbolPicker::NomBrocheSousPoint() const
{
    // The switch belongs to the symbol and covers all its pins, so one test spares every layout.
    if (!symbol_.Divers.AfficherNomBroche)
        return {};
    return firstPinText(PlacedTextCache::name, &placedName);
}

Hit<TBroche> SymbolPicker::NumeroBrocheSousPoint() const
{
    if (!symbol_.Divers.AfficherNumeroBroche)
        return {};
    return firstPinText(PlacedTextCache::number, &placedNumber);
}

Hit<TTexte> SymbolPicker::TexteSousPoint() const
{
    for (int index = 0; index < int(symbol_.LTe.size()); ++index) {
        const TTexte& text = symbol_.LTe[index];
        if (isOn(&text, PlacedTextCache::text, [&] { return placedText(paint_, text); }))
            return {&text, TPositionSD::pDZone, index};
    }
    return {};
}

std::optional<int> SymbolPicker::ChampSousPoint() const
{
    for (int field = 1; field <= SymbolFields::count; ++field) {
        // All fields share the symbol's address as key, and their numbers, from 1 up, cannot meet
        // the cache's own kinds, which are negative. A hidden field is never laid out.
        if (symbol_.Champ[field].Visible &&
            isOn(&symbol_, field, [&] { return placedField(paint_, symbol_, field); }))
            return field;
    }
    return {};
}

bool SymbolPicker::LocalisationSousPoint() const
{
    return symbol_.VueArmoire.Localisation.Visible &&
           isOn(&symbol_, PlacedTextCache::location,
                [&] { return placedLocation(paint_, symbol_); });
}

std::optional<TPositionSD> SymbolPicker::ImageSVGSousPoint(double snap) const
{
    if (!symbol_.HasImageSVGVisible())
        return {};
    const TImageSVG& image = symbol_.ImageSVG;
    const TPoint corner = image.Pos + TPoint{image.L, image.H};
    // Handles first, as a point near the edge may also be inside and would then be reported as
    // `pDZone`.
    if (const std::optional<TPositionSD> handle =
            ChercherPoigneeRectangle(point_, image.Pos, corner, snap / 2))
        return handle;
    // Min and max keep the test right when `L` or `H` is negative: `Pos.X` 500 with `L` -200 gives
    // the range 300 to 500.
    const bool inside = point_.X >= std::min(image.Pos.X, corner.X) &&
                        point_.X <= std::max(image.Pos.X, corner.X) &&
                        point_.Y >= std::min(image.Pos.Y, corner.Y) &&
                        point_.Y <= std::max(image.Pos.Y, corner.Y);
    if (inside)
        return TPositionSD::pDZone;
    return {};
}

} // namespace quimbel
