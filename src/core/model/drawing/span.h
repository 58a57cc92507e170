#pragma once

#include "core/foundation/geometry/point.h"

#include <optional>

namespace quimbel {

/// Two ends and what follows from them, for segments, drawings and curves alike.
struct Span {
    TPoint A1;
    TPoint A2;

    bool operator==(const Span&) const = default;

    void Permuter() { std::swap(A1, A2); }
    /// Makes `A1` the left end or, on a vertical, the lower one.
    void Ordonner();

    double Longueur() const;
    TPoint Milieu() const;
    bool IsVertical() const { return A1.X == A2.X; }
    bool IsHorizontal() const { return A1.Y == A2.Y; }
    bool Is45() const;
    bool IsPoint() const { return A1 == A2; }

    /// The slope; a huge number for a vertical.
    double CoefDir() const;
    /// The direction in radians, from -π to π.
    double Alpha() const;
    /// The angle with the X axis in degrees, from 0 to 180.
    double Angle() const;

    bool SurLesPoints(TPoint p, TPoint q) const;
    bool IdentiqueA(const Span& other) const { return SurLesPoints(other.A1, other.A2); }
    /// The end that the two share.
    std::optional<TPoint> IsContigu_Exact(const Span& other) const;

protected:
    void moveEnds(TPoint move);
    void scaleEnds(double factor, bool enlarge, TDirHV direction);
    void turnEnds(TPoint centre, int degrees);
};

/// What a hit test found, and how far from the point.
struct PartHit {
    TPositionSD part = TPositionSD::pNul;
    double distance = 0;
};

/// Status-bar measures of a length of the model.
QString lengthMeasureText(double length);
QString radiusMeasureText(double radius);

} // namespace quimbel
