/*
 * Keeps an ordered list of points and answers questions about it: membership, box, mean point,
 * extremes and nearest neighbour. Searches compare exact coordinates and return positions, which
 * insertions, deletions and sorting make out of date.
 */
#include "core/model/drawing/point_list.h"

#include "core/foundation/geometry/distance.h"
#include "core/foundation/geometry/rectangle.h"
#include <algorithm>

namespace quimbel {

TPoint TListPoint::GetPoint(int index) const
{
    return index >= 0 && index < count() ? at(index) : TPoint{};
}

std::optional<int> TListPoint::PointExiste(TPoint point) const
{
    const auto found = std::ranges::find(*this, point);
    return found != end() ? std::optional(int(found - begin())) : std::nullopt;
}

void TListPoint::AddIfNew(TPoint point)
{
    if (!PointExiste(point))
        push_back(point);
}

void TListPoint::InsererPoint(int index, TPoint point)
{
    // An index equal to the count is ignored as well, so this never appends.
    if (index >= 0 && index < count())
        insert(begin() + index, point);
}

bool TListPoint::DeletePoint(TPoint point)
{
    const auto index = PointExiste(point);
    // Removes the first match only; in a closed list the closing copy remains.
    if (index)
        erase(begin() + *index);
    return index.has_value();
}

void TListPoint::FermerSurElleMeme()
{
    if (!empty())
        push_back(front());
}

TTaille TListPoint::Taille() const
{
    // Starting from `none()` keeps the origin out of the box of a list that has points.
    TTaille box = empty() ? TTaille{} : TTaille::none();
    for (TPoint point : *this)
        EtendreTaille(box, point);
    return box;
}

TPoint TListPoint::PointGravite() const
{
    // The mean of the points, not of the area: a square of side 10 gives (5, 5), but (4, 4) once
    // closed, as its first corner (0, 0) counts twice.
    if (empty())
        return {};
    TPointReal sum;
    for (TPoint point : *this)
        sum = {sum.X + point.X, sum.Y + point.Y};
    return {roundToInt(sum.X / count()), roundToInt(sum.Y / count())};
}

int TListPoint::Index_Xmin() const
{
    // The first of equals wins. An empty list gives 0, which is no valid index, here and in the
    // three methods below.
    return int(std::ranges::min_element(*this, {}, &TPoint::X) - begin());
}

int TListPoint::Index_Xmax() const
{
    return int(std::ranges::max_element(*this, {}, &TPoint::X) - begin());
}

int TListPoint::Index_Ymin() const
{
    return int(std::ranges::min_element(*this, {}, &TPoint::Y) - begin());
}

int TListPoint::Index_Ymax() const
{
    return int(std::ranges::max_element(*this, {}, &TPoint::Y) - begin());
}

int TListPoint::PointLePlusProche(TPoint point) const
{
    const auto distance = [point](TPoint other) {
        // Points equal to the given one rank last, so a point of the list finds its neighbour
        // rather than itself.
        return other == point ? std::numeric_limits<double>::max() : DistancePoints(point, other);
    };
    return int(std::ranges::min_element(*this, {}, distance) - begin());
}

void TListPoint::Trier(bool horizontal)
{
    std::ranges::stable_sort(*this, {}, horizontal ? &TPoint::X : &TPoint::Y);
}

void TListPoint::CalculerArcDeCercle(TPoint centre, int start, int end, int radius, int step,
                                     bool clockwise)
{
    int travelled = 0;
    do {
        // From 0 to 90 by 30, this adds 0, 30, 60 clockwise, or 90, 60, 30 otherwise; the far end
        // is left out.
        const int angle = clockwise ? start + travelled : end - travelled;
        push_back(centre + TPoint{roundToInt(radius * CosDegre(angle)),
                                  roundToInt(radius * SinDegre(angle))});
        // A step of zero or less stops after one point instead of looping forever.
        travelled += step;
    } while (step > 0 && travelled < end - start);
}

} // namespace quimbel
