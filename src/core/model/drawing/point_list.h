#pragma once

#include "core/foundation/geometry/point.h"

#include <optional>
#include <vector>

namespace quimbel {

/// The corners of a polygon, or an outline flattened into points.
class TListPoint : public std::vector<TPoint> {
public:
    using vector::vector;

    int count() const { return int(size()); }
    /// (0, 0) for an index outside the list.
    TPoint GetPoint(int index) const;
    std::optional<int> PointExiste(TPoint point) const;

    void AddIfNew(TPoint point);
    /// Before an existing point; any other index is ignored.
    void InsererPoint(int index, TPoint point);
    bool DeletePoint(TPoint point);
    void FermerSurElleMeme();

    /// All zero for an empty list, as is the centre of gravity.
    TTaille Taille() const;
    TPoint PointGravite() const;

    /// The first point that holds an extreme; 0 for an empty list.
    int Index_Xmin() const;
    int Index_Xmax() const;
    int Index_Ymin() const;
    int Index_Ymax() const;
    /// The nearest among the points that differ from this one; 0 when there is none.
    int PointLePlusProche(TPoint point) const;

    /// Stable, by X or else by Y.
    void Trier(bool horizontal);

    /// Appends a point every `step` degrees, without the far end. Angles grow clockwise.
    void CalculerArcDeCercle(TPoint centre, int start, int end, int radius, int step,
                             bool clockwise);
};

} // namespace quimbel
