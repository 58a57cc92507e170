/*
 * Gives a two-ended segment its edits, hit tests and joining tests. The edits hand the shared ends
 * to the geometry helpers or to the base's own end operations, and change the segment in place.
 * Chaining works from the second end: one test may swap this segment's ends, the other only
 * reports a joint.
 */
#include "core/model/drawing/segment.h"

#include "core/foundation/geometry/distance.h"
#include "core/foundation/geometry/hit_test.h"
#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/geometry/transform.h"
#include "core/foundation/text/number_text.h"

namespace quimbel {

void TCustomA1A2::Agrandir(double Coef, bool Plus, TDirHV direction)
{
    scaleEnds(Coef, Plus, direction);
}

bool TCustomA1A2::DansRectangle(TPoint p, TPoint q) const
{
    return PointDansRectangle(A1, p, q) || PointDansRectangle(A2, p, q);
}

void TCustomA1A2::Deplacer(TPoint Dep)
{
    moveEnds(Dep);
}

void TCustomA1A2::Miroir2D(TPoint Paxe, bool Hori)
{
    MiroirPoint(A1, Paxe, Hori);
    MiroirPoint(A2, Paxe, Hori);
}

void TCustomA1A2::Tourner(TPoint Paxe, int degrees)
{
    turnEnds(Paxe, degrees);
}

void TCustomA1A2::Decaler(int distance, TSens direction)
{
    Deplacer(vectorToward(direction, distance));
}

// Ordering first makes A1 the left end, so replacing A2 drops the right part whichever way the
// segment ran: (10,0)-(0,0) cut at (4,0) becomes (0,0)-(4,0).
void TCustomA1A2::Couper(TPoint point)
{
    Ordonner();
    A2 = point;
}

TTaille TCustomA1A2::CalculerTaille() const
{
    return TailleDeuxPoints(A1, A2);
}

bool TCustomA1A2::ToutDansRectangle(TPoint p, TPoint q) const
{
    return PointDansRectangle(A1, p, q) && PointDansRectangle(A2, p, q);
}

std::optional<PartHit> TCustomA1A2::DuPoint(TPoint point, double tolerance) const
{
    double distance = tolerance;
    const auto part = DistanceSegmentMin(A1, A2, point, distance);
    return part ? std::optional(PartHit{*part, distance}) : std::nullopt;
}

// Swaps only when A2 alone touches the other's A2; without a shared end the segment keeps its
// direction.
bool TCustomA1A2::IsSuivantDe_A2(const Span& other)
{
    if (A1 != other.A2 && A2 == other.A2)
        Permuter();
    return A1 == other.A2;
}

std::optional<TCustomA1A2::Joint> TCustomA1A2::IsContigu_A2_AvecEcart(const Span& other,
                                                                      int gap) const
{
    // This end is tried first, so it wins when both lie within the gap, even if the other is
    // nearer.
    if (DistancePoints(A2, other.A1) <= gap)
        return Joint{MilieuDeuxPoints(A2, other.A1), TPositionSD::ptA1};
    if (DistancePoints(A2, other.A2) <= gap)
        return Joint{MilieuDeuxPoints(A2, other.A2), TPositionSD::ptA2};
    return std::nullopt;
}

QString TCustomA1A2::TexteInfo() const
{
    return TexteCoordonnees(A1) + ", " + TexteCoordonnees(A2);
}

} // namespace quimbel
