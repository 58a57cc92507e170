/*
 * Gives two-point figures their shared geometry: moving, turning, imposed sizes, ordered corners
 * and the joining of aligned segments. The methods treat `A1` and `A2` as real points, so a
 * derived class that stores anything else there must override or avoid them.
 */
#include "core/model/drawing/drawing_base.h"

#include "core/foundation/geometry/distance.h"
#include "core/foundation/geometry/hit_test.h"
#include "core/foundation/geometry/rectangle.h"

#include <cmath>

namespace quimbel {

TCustomDessin::TCustomDessin(int folio, TPoint a1, TPoint a2, const TTraitStyle& style)
    : Span{a1, a2}, Style(style)
{
    Folio = folio;
}

void TCustomDessin::Agrandir(double Coef, bool Plus, TDirHV direction)
{
    scaleEnds(Coef, Plus, direction);
}

bool TCustomDessin::DansRectangle(TPoint p, TPoint q) const
{
    return TailleDansCadre(Taille(), TailleDeuxPoints(p, q));
}

void TCustomDessin::Deplacer(TPoint Dep)
{
    moveEnds(Dep);
}

void TCustomDessin::Tourner(TPoint Paxe, int degrees)
{
    turnEnds(Paxe, degrees);
}

void TCustomDessin::ImposerDimensionLigne(double length, double degrees)
{
    // Y grows down the sheet, hence the minus sign: length 100 at 90 degrees puts `A2` 100 above
    // `A1`.
    A2 = A1 +
         TPoint{roundToInt(CosDegre(degrees) * length), -roundToInt(SinDegre(degrees) * length)};
}

void TCustomDessin::ImposerDimensionCercle(double diameter)
{
    const TPoint centre = Milieu();
    const double radius = diameter / 2;
    A1 = {roundToInt(centre.X - radius), roundToInt(centre.Y - radius)};
    A2 = {roundToInt(centre.X + radius), roundToInt(centre.Y + radius)};
}

void TCustomDessin::ImposerDimensionRectangle(int width, int height)
{
    // Ordering first makes `A1` the corner that stays. From (100, 80) and (20, 30), a size of 50
    // by 40 gives (20, 30) and (70, 70).
    orderCorners();
    A2 = A1 + TPoint{width, height};
}

void TCustomDessin::copyOutline(const TTraitStyle& style)
{
    Style.ColorT = style.ColorT;
    Style.Width = style.Width;
    Style.StyleL = style.StyleL;
    Style.StyleR = style.StyleR;
}

TTaille TCustomDessin::Taille() const
{
    return TailleDeuxPoints(A1, A2);
}

std::optional<Span> TCustomDessin::AlignerAvec(const Span& other, double distance,
                                               double slope) const
{
    // Written as a negation so that a difference that is not a number is refused too.
    if (!(std::abs(CoefDir() - other.CoefDir()) <= slope))
        return std::nullopt;
    double reach = distance;
    // The joined span counts on both segments running the same way: (0, 0)-(100, 0) followed by
    // (100, 0)-(200, 0) gives (0, 0)-(200, 0).
    if (DistanceSegmentMin(A1, A2, other.A1, reach))
        return Span{A1, other.A2};
    reach = distance;
    if (DistanceSegmentMin(A1, A2, other.A2, reach))
        return Span{other.A1, A2};
    return std::nullopt;
}

void TCustomDessin::orderCorners()
{
    const TTaille box = Taille();
    A1 = box.Min();
    A2 = box.Max();
}

QString TCustomDessin::sideMeasureText(TPositionSD side) const
{
    if (side == TPositionSD::cote1 || side == TPositionSD::cote3)
        return lengthMeasureText(TailleV());
    if (side == TPositionSD::cote2 || side == TPositionSD::cote4)
        return lengthMeasureText(TailleH());
    return {};
}

} // namespace quimbel
