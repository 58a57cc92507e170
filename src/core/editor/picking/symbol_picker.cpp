#include "core/editor/picking/symbol_picker.h"

#include "core/editor/host/symbol_host.h"
#include "core/foundation/geometry/distance.h"
#include "core/foundation/geometry/hit_test.h"

namespace quimbel {

namespace {

constexpr double outlineReach = 200; ///< 2 mm in the model, at any zoom.

/// The index of an object in its list.
template <typename T>
int indexIn(const std::vector<T>& list, const T& object)
{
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
        const TPoint to = zone.LPt[(index + 1) % corners];
        if (from != to && DistanceSegmentMin(from, to, point, best))
            side = index;
    }
    return side;
}

Hit<TZoneDessin> zoneHit(const TZoneDessin& zone, TPoint point, double snap)
{
    if (const std::optional<int> corner = zone.PointSurAngleProche(point, snap))
        return {&zone, TPositionSD::pBout1, *corner};
    double best = outlineReach;
    if (const std::optional<int> side = nearestSide(zone, point, best); side && best < outlineReach)
        return {&zone, TPositionSD::pEntre, *side};
    if (zone.PointDansZone(point))
        return {&zone, TPositionSD::pDZone, 0};
    return {};
}

} // namespace

SymbolPicker::SymbolPicker(const SymbolHost& host, const PointerEvent& event,
                           std::optional<TPoint> at)
    : symbol_(host.symbol()), point_(at.value_or(event.fine))
{
}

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
    return {found->contour, found->part, indexIn(symbol_.LCo, *found->contour)};
}

Hit<TArc> SymbolPicker::ArcSousPoint(double snap, bool centres) const
{
    double reachLeft = snap / 4;
    Hit<TArc> found;
    for (const TArc& arc : symbol_.LAr) {
        if (centres && arc.PointSurCentre(point_, reachLeft))
            return {&arc, TPositionSD::pEntre, indexIn(symbol_.LAr, arc)};
        if (const std::optional<PartHit> hit = arc.PointSurArc(point_, reachLeft)) {
            reachLeft = hit->distance;
            found = {&arc, hit->part, indexIn(symbol_.LAr, arc)};
        }
    }
    return found;
}

Hit<TZoneDessin> SymbolPicker::ZoneSousPoint(double snap, bool* fromBackgrounds) const
{
    for (const auto* list : {&symbol_.LZo, &symbol_.LFs}) {
        for (int index = int(list->size()) - 1; index >= 0; --index) {
            if (const Hit<TZoneDessin> hit = zoneHit((*list)[index], point_, snap)) {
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
        const TPoint corner = drawing.Pos + drawing.Taille;
        if (point_.X >= drawing.Pos.X && point_.X <= corner.X && point_.Y >= drawing.Pos.Y &&
            point_.Y <= corner.Y)
            return {&drawing, TPositionSD::pDZone, index};
    }
    return {};
}

} // namespace quimbel
