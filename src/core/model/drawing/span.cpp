/*
 * Derives measures and relations from two ends, and moves, scales or turns both together so that
 * the line between them stays consistent. Nothing is cached, so results follow the ends at once.
 * Comparisons of position are exact and mostly ignore the order of the ends.
 */
#include "core/model/drawing/span.h"

#include "core/foundation/geometry/distance.h"
#include "core/foundation/geometry/transform.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include <QtMath>

namespace quimbel {

// On a vertical the larger Y goes first, as Y grows downward: (3,2)-(3,8) becomes (3,8)-(3,2).
void Span::Ordonner()
{
    if (A1.X > A2.X || (IsVertical() && A1.Y < A2.Y))
        Permuter();
}

double Span::Longueur() const
{
    return DistancePoints(A1, A2);
}

TPoint Span::Milieu() const
{
    return MilieuDeuxPoints(A1, A2);
}

bool Span::Is45() const
{
    const TPoint run = A2 - A1;
    return std::abs(run.X) == std::abs(run.Y);
}

// The vertical case is tested first to avoid dividing by zero; a segment reduced to a point takes
// it too.
double Span::CoefDir() const
{
    constexpr double verticalSlope = 1.7e308;
    const TPoint run = A2 - A1;
    return IsVertical() ? verticalSlope : double(run.Y) / run.X;
}

double Span::Alpha() const
{
    return AngleSegment(A1, A2);
}

// Dropping the sign makes directions of 30 and -30 degrees both give 30.
double Span::Angle() const
{
    return qRadiansToDegrees(std::abs(Alpha()));
}

bool Span::SurLesPoints(TPoint p, TPoint q) const
{
    return (A1 == p && A2 == q) || (A1 == q && A2 == p);
}

std::optional<TPoint> Span::IsContigu_Exact(const Span& other) const
{
    for (TPoint end : {A1, A2}) {
        if (end == other.A1 || end == other.A2)
            return end;
    }
    return std::nullopt;
}

void Span::moveEnds(TPoint move)
{
    A1 += move;
    A2 += move;
}

void Span::scaleEnds(double factor, bool enlarge, TDirHV direction)
{
    AgrandirPointSens(A1, enlarge, direction, factor);
    AgrandirPointSens(A2, enlarge, direction, factor);
}

void Span::turnEnds(TPoint centre, int degrees)
{
    TournerPoint(A1, centre, degrees);
    TournerPoint(A2, centre, degrees);
}

QString lengthMeasureText(double length)
{
    return tr("[ Longueur: ") + millimetreText(length) + " mm ]";
}

QString radiusMeasureText(double radius)
{
    return tr("[ Rayon: ") + millimetreText(radius) + " mm ]";
}

} // namespace quimbel
