/*
 * Moves, scales, mirrors, turns, measures, hit-tests and describes Bézier curves, and spreads line
 * looks over chains of touching curves. A curve is two ends and two control points, so each change
 * of shape treats the four points alike. `CalculerTaille` samples the curve and keeps its box in a
 * cache, which `DansRectangle` also draws on. The list functions pick curves by contact, through
 * `IsAdjacent`, or by folio and kind, then copy a model's looks onto them.
 */
#include "core/model/drawing/curve.h"

#include "core/foundation/geometry/distance.h"
#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/geometry/transform.h"
#include "core/foundation/style/style_text.h"
#include "core/foundation/text/number_text.h"

#include <QHashFunctions>

#include <cstddef>
#include <unordered_map>

namespace quimbel {

namespace {

/// A symbol is measured at each of its edits, for its scroll bars and its information window,
/// and sampling every curve again made the edits of a symbol of many curves slow: the boxes
/// already found are kept by the curves' points, which alone decide them.
class MeasuredCurves {
public:
    // Runs `measure` only for points not yet known, so its result must depend on nothing but them.
    // The box goes back by value and outlives a clearing of the map.
    TTaille boxOf(const TTabBezier& points, const auto& measure)
    {
        if (const auto found = boxes_.find(points); found != boxes_.end())
            return found->second;
        // A curve that moves leaves the entry of its old points behind, and only this clearing
        // removes it.
        if (boxes_.size() >= mostKept)
            boxes_.clear();
        return boxes_.emplace(points, measure()).first->second;
    }

private:
    /// About a megabyte.
    static constexpr std::size_t mostKept = 16384;

    struct Hash {
        std::size_t operator()(const TTabBezier& points) const
        {
            const auto& [a, b, c, d] = points;
            return qHashMulti(0, a.X, a.Y, b.X, b.Y, c.X, c.Y, d.X, d.Y);
        }
    };

    std::unordered_map<TTabBezier, TTaille, Hash> boxes_;
};

} // namespace

QString TexteExtremiteCourbe(TCourbeTypeExtremite kind)
{
    return QStringList{tr("Aucune"), tr("Flèche ( vide )"), tr("Flèche ( pleine )")}.value(
        int(kind));
}

void TCourbe::Agrandir(double Coef, bool Plus, TDirHV direction)
{
    for (TPoint* point : {&A1, &A2, &Pc1, &Pc2})
        AgrandirPointSens(*point, Plus, direction, Coef);
}

bool TCourbe::DansRectangle(TPoint p, TPoint q) const
{
    if (PointDansRectangle(A1, p, q) || PointDansRectangle(A2, p, q))
        return true;
    // Needed only when neither end is inside; one of the two extreme corners of the box is then
    // enough.
    const TTaille box = CalculerTaille();
    return PointDansRectangle(box.Min(), p, q) || PointDansRectangle(box.Max(), p, q);
}

void TCourbe::Deplacer(TPoint Dep)
{
    for (TPoint* point : {&A1, &A2, &Pc1, &Pc2})
        *point += Dep;
}

void TCourbe::Miroir2D(TPoint Paxe, bool Hori)
{
    for (TPoint* point : {&A1, &A2, &Pc1, &Pc2})
        MiroirPoint(*point, Paxe, Hori);
}

void TCourbe::Tourner(TPoint Paxe, int degrees)
{
    for (TPoint* point : {&A1, &A2, &Pc1, &Pc2})
        TournerPoint(*point, Paxe, degrees);
}

// Puts the control points on opposite sides of the middle, at right angles to the line of the
// ends, which bends the curve one way and then the other. With ends (0, 0) and (1000, 0) and an
// `Angle()` of 0, the offset is (0, -600): `Pc1` becomes (500, -600) and `Pc2` (500, 600).
void TCourbe::PlacerPointControle()
{
    constexpr int reach = 600;
    const double across = Angle() + 90;
    const int dx = roundToInt(CosDegre(across) * reach);
    const TPoint offset{A2.Y < A1.Y ? dx : -dx, -roundToInt(SinDegre(across) * reach)};
    Pc1 = Milieu() + offset;
    Pc2 = Milieu() - offset;
}

TTaille TCourbe::CalculerTaille() const
{
    // One cache per thread, shared by its curves, needs no lock. A changed curve looks up its new
    // points, so no entry has to be marked stale.
    thread_local MeasuredCurves measured;
    return measured.boxOf(RemplirTab(), [this] {
        TTaille box{A2.X, A2.Y, A1.X, A1.Y};
        for (TPoint sample : sampleBezier(RemplirTab()))
            EtendreTaille(box, sample);
        return box;
    });
}

std::optional<TPositionSD> TCourbe::PointSurBezier(TPoint point, double tolerance) const
{
    using enum TPositionSD;
    const std::pair<TPoint, TPositionSD> handles[] = {
        {A1, BzA1}, {A2, BzA2}, {Pc1, BzPc1}, {Pc2, BzPc2}};
    // The first handle within reach wins, not the nearest: where a control point lies on an end,
    // the end is returned. A distance equal to the tolerance misses.
    for (const auto& [handle, part] : handles) {
        if (DistancePoints(handle, point) < tolerance)
            return part;
    }
    if (PointSurPolyBezier(RemplirTab(), point, roundToInt(tolerance)))
        return BzCbe;
    return std::nullopt;
}

bool TCourbe::IsAdjacent(const TCourbe& other) const
{
    // Curves of two folios may have equal coordinates without touching, hence the test of the
    // folio.
    return Folio == other.Folio && IsContigu_Exact(other);
}

QString TCourbe::TexteInfo() const
{
    const auto endText = [](const TCourbeExtremite& end) {
        return TexteExtremiteCourbe(end.Tipe) + "," + QString::number(end.Dim);
    };
    // A single `arg` call fills the eight markers together, so a percent sign inside a value is
    // not taken for a marker.
    return tr("%1, %2, Points de contrôle: %3, Extrémités: %4, %5, Epaisseur=%6mm, %7, %8")
        .arg(TexteCoordonnees(A1), TexteCoordonnees(A2),
             TexteCoordonnees(Pc1) + TexteCoordonnees(Pc2), endText(Extrem1), endText(Extrem2),
             millimetreText(Width), TexteCouleur(Color), TexteStyloStyle(Style, true));
}

QString TCourbe::TexteInfo_MEF() const
{
    return tr("Trait: %1\rEpaisseur: %2 mm\rCouleur: %3")
        .arg(TexteStyloStyle(Style, false), millimetreText(Width), TexteCouleur(Color));
}

std::vector<TCourbe*> ChercherAdjacent_Tous(TListCourbe& list, TCourbe& start)
{
    return connectedChain(list, start, std::mem_fn(&TCourbe::IsAdjacent));
}

void ModifierAdjacent_Tous(TListCourbe& list, TCourbe& model, LineLooks looks)
{
    for (TCourbe* curve : ChercherAdjacent_Tous(list, model))
        looks.copy(model, *curve);
}

QString TDessinCourbe::TexteInfo(const QString& folioText) const
{
    return folioText + ", " + TCourbe::TexteInfo();
}

Selection<TDessinCourbe> TListDessinCourbe::ChercherAdjacent_Un(const TDessinCourbe& curve)
{
    return select([&](const TDessinCourbe& other) { return other.IsAdjacent(curve); });
}

Selection<TDessinCourbe> TListDessinCourbe::ChercherAdjacent_Tous(TDessinCourbe& start)
{
    return connectedChain(*this, start, std::mem_fn(&TCourbe::IsAdjacent));
}

void TListDessinCourbe::ModifierAdjacent_Tous(TDessinCourbe& model)
{
    for (TDessinCourbe* curve : ChercherAdjacent_Tous(model))
        LineLooks().copy(model, *curve);
}

void TListDessinCourbe::ModifierTrait(TTypeCourbe kind, const TDessinCourbe& model,
                                      const TSetFolio& folios)
{
    for (TDessinCourbe* curve : GarderSelonFolio(folios)) {
        if (curve->TypeCourbe == kind)
            LineLooks().copy(model, *curve);
    }
}

} // namespace quimbel
