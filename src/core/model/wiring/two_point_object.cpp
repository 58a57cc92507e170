/*
 * Moves, measures, compares and cuts a segment given by its ends A1 and A2. Transforms apply the
 * same change to both ends, and shifting or centring comes down to one Deplacer(). Tests of
 * direction and meeting rest on integer cross products, so they have no rounding; only measures
 * and computed crossing points go through double. The cuts call Ordonner() first and may therefore
 * swap A1 and A2.
 */
#include "core/model/wiring/two_point_object.h"

#include "core/foundation/geometry/distance.h"
#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/geometry/transform.h"

#include <cmath>
#include <numbers>

namespace quimbel {
namespace {

// A finite value near the largest double, given as the slope of a vertical, where the division
// would be by zero.
constexpr double verticalSlope = 1.7e308;

/// A vector wide enough for its products to be exact, whatever the coordinates.
struct WideVector {
    // The difference of two 32-bit coordinates can need 33 bits, and a product of two such
    // differences can overflow 64.
    __extension__ using Product = __int128;

    WideVector(TPoint from, TPoint to)
        : x(std::int64_t{to.X} - from.X), y(std::int64_t{to.Y} - from.Y)
    {
    }

    Product cross(const WideVector& other) const
    {
        return Product{x} * other.y - Product{y} * other.x;
    }

    std::int64_t x;
    std::int64_t y;
};

int sideOf(TPoint point, const TAvecFolioA1A2& line)
{
    const auto cross = WideVector(line.A1, line.A2).cross({line.A1, point});
    // Reduced to -1, 0 or 1, with 0 for a point on the line, so that two sides can be multiplied
    // as plain integers.
    return (cross > 0) - (cross < 0);
}

bool liesAsideOf(const TAvecFolioA1A2& segment, const TAvecFolioA1A2& line)
{
    // Positive only when both ends are strictly on the same side. An end on the line gives 0, so
    // touching does not count as lying aside.
    return sideOf(segment.A1, line) * sideOf(segment.A2, line) > 0;
}

} // namespace

void TAvecFolioA1A2::Agrandir(double Coef, bool Plus, TDirHV direction)
{
    AgrandirPointSens(A1, Plus, direction, Coef);
    AgrandirPointSens(A2, Plus, direction, Coef);
}

bool TAvecFolioA1A2::DansRectangle(TPoint corner1, TPoint corner2) const
{
    return PointDansRectangle(A1, corner1, corner2) || PointDansRectangle(A2, corner1, corner2);
}

void TAvecFolioA1A2::Deplacer(TPoint Dep)
{
    A1 += Dep;
    A2 += Dep;
}

void TAvecFolioA1A2::Miroir2D(TPoint Paxe, bool Hori)
{
    MiroirPoint(A1, Paxe, Hori);
    MiroirPoint(A2, Paxe, Hori);
}

void TAvecFolioA1A2::Tourner(TPoint Paxe, int Angle)
{
    TournerPoint(A1, Paxe, Angle);
    TournerPoint(A2, Paxe, Angle);
}

void TAvecFolioA1A2::Decaler(int distance, TSens direction)
{
    Deplacer(vectorToward(direction, distance));
}

void TAvecFolioA1A2::Centrer(const TTaille& frame)
{
    Deplacer(centringMove(CalculerTaille(), frame));
}

TTaille TAvecFolioA1A2::CalculerTaille() const
{
    return TailleDeuxPoints(A1, A2);
}

void TAvecFolioA1A2::Ordonner()
{
    // Puts the left end in A1 or, on a vertical, the end with the greater Y: (5,0)-(5,9) becomes
    // (5,9)-(5,0).
    if (A2.X < A1.X || (IsVertical() && A1.Y < A2.Y))
        Permuter();
}

bool TAvecFolioA1A2::Is45() const
{
    const WideVector run(A1, A2);
    // Without the test on run.x, a segment of zero length would pass, as 0 equals 0.
    return run.x != 0 && std::abs(run.x) == std::abs(run.y);
}

bool TAvecFolioA1A2::isParallelTo(const TAvecFolioA1A2& other) const
{
    return WideVector(A1, A2).cross({other.A1, other.A2}) == 0;
}

double TAvecFolioA1A2::CoefDir() const
{
    const WideVector run(A1, A2);
    return IsVertical() ? verticalSlope : double(run.y) / double(run.x);
}

TOrientationHV TAvecFolioA1A2::Orientation() const
{
    if (IsVertical())
        return TOrientationHV::Verti;
    return IsHorizontal() ? TOrientationHV::Hori : TOrientationHV::niHniV;
}

TSens TAvecFolioA1A2::Sens() const
{
    // The vertical senses are those of a Y axis that points up.
    if (IsVertical())
        return A2.Y < A1.Y ? TSens::bas : TSens::haut;
    if (IsHorizontal())
        return A2.X < A1.X ? TSens::gauche : TSens::droite;
    return TSens::sensNonValide;
}

double TAvecFolioA1A2::Longueur() const
{
    return DistancePoints(A1, A2);
}

double TAvecFolioA1A2::Angle() const
{
    const WideVector run(A1, A2);
    // The absolute value of y keeps the result between 0 and 180: runs of (1,1) and (1,-1) both
    // give 45, and (-1,1) gives 135.
    return std::atan2(double(std::abs(run.y)), double(run.x)) * 180 / std::numbers::pi;
}

TPoint TAvecFolioA1A2::PointMilieu() const
{
    return MilieuDeuxPoints(A1, A2);
}

bool TAvecFolioA1A2::IdentiqueA(const TAvecFolioA1A2& other) const
{
    // The ends are compared in sorted order, so a segment equals its reverse.
    return Folio == other.Folio && std::minmax(A1, A2) == std::minmax(other.A1, other.A2);
}

std::optional<TPoint> TAvecFolioA1A2::LiaisonAvec(const TAvecFolioA1A2& other) const
{
    // Both tests are needed: a segment may cross the line through the other one and still miss the
    // other one itself.
    if (liesAsideOf(other, *this) || liesAsideOf(*this, other))
        return std::nullopt;

    // Parallel segments that get this far share a line. They meet if an end of one lies within
    // both, and the first such end is returned. They must leave here, as the divisor below would
    // be zero.
    if (isParallelTo(other)) {
        for (const TPoint end : {A1, A2, other.A1, other.A2}) {
            if (PointDansRectangle(end, A1, A2) && PointDansRectangle(end, other.A1, other.A2))
                return end;
        }
        return std::nullopt;
    }

    const WideVector run(A1, A2);
    const WideVector otherRun(other.A1, other.A2);
    // For (0,0)-(10,0) and (4,-3)-(4,3), reach is 24 and whole is 60, so X is 0 + 24 * 10 / 60 = 4
    // and Y is 0.
    const auto reach = WideVector(A1, other.A1).cross(otherRun);
    const double whole = double(run.cross(otherRun));
    return TPoint{roundToInt(A1.X + double(reach * run.x) / whole),
                  roundToInt(A1.Y + double(reach * run.y) / whole)};
}

TPoint TAvecFolioA1A2::alignedWithAxis(TPoint point) const
{
    if (IsVertical())
        return {A1.X, point.Y};
    // An oblique segment gets the point back unchanged.
    return IsHorizontal() ? TPoint{point.X, A1.Y} : point;
}

void TAvecFolioA1A2::Couper(TPoint point)
{
    Ordonner();
    // On a tie A1 moves. Cutting (0,0)-(10,0) at (7,2) moves A2, the nearer end, to (7,0).
    TPoint& nearer = DistancePoints(A1, point) > DistancePoints(A2, point) ? A2 : A1;
    nearer = alignedWithAxis(point);
}

void TAvecFolioA1A2::CouperEnA1(TPoint point)
{
    Ordonner();
    // An oblique segment keeps its ends, though Ordonner() may have swapped them. A1 is here the
    // left end, or the one with the greater Y on a vertical.
    if (HoriVerti())
        A1 = alignedWithAxis(point);
}

void TAvecFolioA1A2::CouperEnA2(TPoint point)
{
    Ordonner();
    if (HoriVerti())
        A2 = alignedWithAxis(point);
}

} // namespace quimbel
