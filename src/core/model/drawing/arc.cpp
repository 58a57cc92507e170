/*
 * Turns an arc's centre, radius and two angles into points, boxes, hits and text, on a sheet whose
 * Y grows downward. Mirroring and turning rewrite the stored angles, which may then be negative,
 * so arcCovers, hits on the outline and the bounding box go through startAngle and sweep, which
 * bring them back into one range. A rotation has to run Simplifier after Anguler, or a turned
 * circle would keep two equal angles.
 */
#include "core/model/drawing/arc.h"

#include "core/foundation/geometry/distance.h"
#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/geometry/transform.h"
#include "core/foundation/style/style_text.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include <QtMath>

namespace quimbel {

namespace {

constexpr int fullTurn = 360;
constexpr int halfTurn = 180;
constexpr int quarterTurn = 90;

int withinOneTurn(int degrees)
{
    // The second remainder is for negative input, since % keeps the sign: -90 stays -90, then
    // becomes 270.
    return (degrees % fullTurn + fullTurn) % fullTurn;
}

TPoint pointOfArc(const TArc& arc, double radians)
{
    return {roundToInt(arc.Pos.X + arc.Rayon * std::cos(radians)),
            roundToInt(arc.Pos.Y - arc.Rayon * std::sin(radians))};
}

/// In whole degrees, from 0 to 360; 0 for the centre itself.
int directionFromCentre(const TArc& arc, TPoint point)
{
    const int angle = roundToInt(Span{arc.Pos, point}.Angle());
    // The span's angle is taken as unsigned, so a point below the centre gets the rest of the
    // turn: 30 becomes 330.
    return point.Y > arc.Pos.Y ? fullTurn - angle : angle;
}

// Measures from the start, so an arc across 0 needs no special case. From 300 to 60 the sweep is
// 120: direction 10 lies 70 after the start and is covered, 200 lies 260 after it and is not. Both
// ends count as covered.
bool arcCovers(const TArc& arc, int degrees)
{
    return withinOneTurn(degrees - arc.startAngle()) <= arc.sweep();
}

std::optional<TPositionSD> arcPartToward(const TArc& arc, int degrees)
{
    constexpr int endZone = 10;
    // Compares the shorter way round, so 355 is 7 away from an end at 2. The zone extends 9
    // degrees to either side, even just outside the arc; on a very short arc the start wins
    // because it is tested first.
    const auto isNear = [degrees](int end) {
        const int gap = withinOneTurn(degrees - end);
        return std::min(gap, fullTurn - gap) < endZone;
    };
    if (arc.IsArc() && isNear(arc.startAngle()))
        return TPositionSD::pBout1;
    if (arc.IsArc() && isNear(withinOneTurn(arc.Fin)))
        return TPositionSD::pBout2;
    return arcCovers(arc, degrees) ? std::optional(TPositionSD::pEntre) : std::nullopt;
}

} // namespace

TArc::TArc(TPoint centre, int radius, int start, int end, int width, TArcStyle style)
    : Rayon(radius), Debut(start), Fin(end), Trait{.Width = width}, Interieur{.Style = style}
{
    Pos = centre;
}

void TArc::Agrandir(double Coef, bool Plus, TDirHV direction)
{
    TAvecPosition::Agrandir(Coef, Plus, direction);
    AgrandirEntier(Rayon, Plus, Coef);
}

void TArc::Miroir2D(TPoint Paxe, bool Hori)
{
    TAvecPosition::Miroir2D(Paxe, Hori);
    if (IsCercle()) {
        Debut = 0;
        Fin = fullTurn;
        return;
    }
    // A mirror reverses the direction of travel, so each end becomes the image of the other: with
    // `Hori`, 30 to 100 becomes 80 to 150. The new `Debut` is computed from the old `Fin` before
    // `Fin` is overwritten.
    const int axis = Hori ? halfTurn : fullTurn;
    Fin = checkedSub(axis, std::exchange(Debut, checkedSub(axis, Fin)));
}

void TArc::Tourner(TPoint Paxe, int Angle)
{
    TAvecPosition::Tourner(Paxe, Angle);
    Anguler(Angle);
    Simplifier();
}

void TArc::AssignCarac(const TArc& source)
{
    Trait = source.Trait;
    Interieur = source.Interieur;
}

void TArc::Anguler(int degrees)
{
    // Adding what is left of the turn rotates clockwise: 30 to 120 turned by 90 becomes 300 to 30.
    const int shift = checkedSub(fullTurn, degrees);
    Debut = checkedAdd(Debut, shift) % fullTurn;
    Fin = checkedAdd(Fin, shift) % fullTurn;
    if (Fin == 0)
        Fin = fullTurn;
}

void TArc::Simplifier()
{
    if (Debut == fullTurn)
        Debut = 0;
    if (Fin == 0)
        Fin = fullTurn;
    // A circle turned by 90 arrives here as 270 and 270. Equal ends mean a whole turn, not an
    // empty arc.
    if (Debut == Fin) {
        Debut = 0;
        Fin = fullTurn;
    }
    RayonPositif();
}

void TArc::RayonPositif()
{
    if (Rayon < 0)
        Rayon = checkedSub(0, Rayon);
}

int TArc::startAngle() const
{
    return withinOneTurn(Debut);
}

int TArc::sweep() const
{
    // Taken off a full turn so that coinciding ends give 360 rather than 0; 300 to 60 gives 360 -
    // 240 = 120.
    return fullTurn - withinOneTurn(startAngle() - withinOneTurn(Fin));
}

int TArc::AngleCanvas() const
{
    const int end = Fin % fullTurn;
    return std::abs((end == 0 ? fullTurn : end) - Debut % fullTurn);
}

// The tangent of a quarter of the sweep, which is 1 for a half circle. A circle would need the
// tangent of 90 degrees, so it gets 0 instead.
double TArc::Bulge() const
{
    return IsCercle() ? 0 : std::tan(qDegreesToRadians(sweep() / 4.0));
}

TPoint TArc::PointDebut() const
{
    return pointOfArc(*this, qDegreesToRadians(double(Debut)));
}

TPoint TArc::PointFin() const
{
    return pointOfArc(*this, qDegreesToRadians(double(Fin)));
}

TPoint TArc::Milieu() const
{
    const TTaille box = CalculerTaille();
    return MilieuDeuxPoints(box.Min(), box.Max());
}

TTaille TArc::CalculerTaille() const
{
    TTaille box = TailleDeuxPoints(PointDebut(), PointFin());
    // A circle reaches its extreme X and Y only at the quarter turns, so the two ends and the
    // covered quarters bound the curve: from 45 to 135, only 90 is added.
    for (int extreme = 0; extreme < fullTurn; extreme += quarterTurn) {
        if (arcCovers(*this, extreme))
            EtendreTaille(box, pointOfArc(*this, qDegreesToRadians(double(extreme))));
    }
    if (Interieur.Style != TArcStyle::asExterieur)
        EtendreTaille(box, Pos);
    return box;
}

std::optional<PartHit> TArc::PointSurArc(TPoint point, double tolerance) const
{
    const double fromCentre = DistancePoints(point, Pos);
    if (Interieur.Style == TArcStyle::asPlein) {
        // In this style the hit carries the depth inside the enlarged edge, not the distance to
        // the outline: with radius 100 and tolerance 5, a point 40 from the centre gives 65.
        const double depth = Rayon + tolerance - fromCentre;
        return depth >= 0 ? std::optional(PartHit{TPositionSD::pEntre, depth}) : std::nullopt;
    }

    const double distance = std::abs(fromCentre - Rayon);
    // A point at exactly the tolerance misses, so a tolerance of 0 hits nothing on an outline.
    if (distance >= tolerance)
        return std::nullopt;
    const auto part = arcPartToward(*this, directionFromCentre(*this, point));
    return part ? std::optional(PartHit{*part, distance}) : std::nullopt;
}

bool TArc::PointSurCentre(TPoint point, double tolerance) const
{
    return DistancePoints(point, Pos) <= tolerance;
}

int TArc::Alpha(TPoint point) const
{
    constexpr int notch = 5;
    // Rounds up to a full turn without wrapping: 93 gives 95, and 358 gives 360, not 0.
    return notch * roundToInt(directionFromCentre(*this, point) / double(notch));
}

TListPoint TArc::Lineariser(double step, bool withCentre) const
{
    const double start = qDegreesToRadians(double(startAngle()));
    // `step` must be above zero. A sweep of 90 degrees is 1.57 radians, so a step of 0.5 gives 4
    // steps and 5 points, the last one at 2.0.
    const int steps = truncateToInt(qDegreesToRadians(double(sweep())) / step) + 1;
    TListPoint points;
    for (int index = 0; index <= steps; ++index)
        points.push_back(pointOfArc(*this, start + index * step));
    if (withCentre)
        points.push_back(Pos);
    return points;
}

QString TArc::TexteInfo() const
{
    const QString shape = tr(", Rayon=%1, Début=%2°, Fin=%3°").arg(Rayon).arg(Debut).arg(Fin);
    const QString looks =
        tr(", Style=%1. Trait: Epaisseur=%2mm, Style=%3, Couleur=%4. Intérieur: Couleur=%5")
            .arg(TexteArcStyle(Interieur.Style), millimetreText(Trait.Width),
                 TexteStyloStyle(Trait.Style, true), TexteCouleur(Trait.Color),
                 TexteCouleur(Interieur.Color));
    return TexteCoordonnees(Pos) + shape + looks;
}

} // namespace quimbel
