/*
 * Places, resizes, turns and describes the rectangle that rails and ducts have in common.
 * CalculerTaille turns origin, dimensions and orientation into a box, and DansRectangle, Tourner
 * and Centrer work from that box. Dim holds unscaled lengths, so a scale is applied only where a
 * drawn size is computed. Positionner and Centrer move the object through Deplacer, which carries
 * the label along with the origin.
 */
#include "core/model/cabinet/rail_duct_base.h"

#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/geometry/transform.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"

namespace quimbel {

namespace {

constexpr int quarterTurn = 90;
constexpr int fullTurn = 360;

/// How a length text writes its numbers: in which unit, with how many decimals.
struct LengthUnit {
    double divisor;
    int decimals;
    const char* name;
};

// Stored lengths are hundredths of a millimetre: 10000 reads as 100 mm, 10 cm or 0.1 m.
constexpr LengthUnit lengthInMillimetres{100, 2, "mm"};
constexpr LengthUnit lengthInCentimetres{1000, 2, "cm"};
constexpr LengthUnit lengthInMetres{100000, 3, "m"};

QString number(int value, const LengthUnit& unit, bool round)
{
    return ReelEnTexte(round ? 0 : unit.decimals, value / unit.divisor);
}

bool isQuarterTurn(int angle)
{
    // Adding a full turn after the first remainder makes negative angles positive: -90 becomes
    // 270, whose remainder by 180 is 90, while 180 leaves 0.
    return ((angle % fullTurn) + fullTurn) % (2 * quarterTurn) == quarterTurn;
}

} // namespace

void TCustomRG::ChangerOrientation()
{
    Orientation = IsHorizontal() ? TOrientationHV::Verti : TOrientationHV::Hori;
}

bool TCustomRG::IsLongueurChange(TPositionSD grip) const
{
    if (IsHorizontal())
        return grip == TPositionSD::cote1 || grip == TPositionSD::cote3;
    return grip == TPositionSD::cote2 || grip == TPositionSD::cote4;
}

TPoint TCustomRG::Axe(double scale) const
{
    const int half = roundToInt(scale * Dim.Hauteur / 2);
    return IsHorizontal() ? TPoint{Origine.X, checkedAdd(Origine.Y, half)}
                          : TPoint{checkedAdd(Origine.X, half), Origine.Y};
}

TTaille TCustomRG::CalculerTaille(double scale) const
{
    const int along = roundToInt(scale * Dim.Longueur);
    const int across = roundToInt(scale * Dim.Hauteur);
    const TPoint extent = IsHorizontal() ? TPoint{along, across} : TPoint{across, along};
    return TailleDeuxPoints(Origine, Origine + extent);
}

bool TCustomRG::DansRectangle(TPoint A1, TPoint A2, double scale) const
{
    const TTaille box = CalculerTaille(scale);
    return PointDansRectangle(box.Min(), A1, A2) && PointDansRectangle(box.Max(), A1, A2);
}

void TCustomRG::Agrandir(double Coef, bool Plus, TDirHV direction)
{
    // The direction concerns the origin alone; the three dimensions are resized together whatever
    // it is.
    AgrandirEntier(Dim.Hauteur, Plus, Coef);
    AgrandirEntier(Dim.Longueur, Plus, Coef);
    AgrandirEntier(Dim.Epaisseur, Plus, Coef);
    AgrandirPointSens(Origine, Plus, direction, Coef);
}

void TCustomRG::Deplacer(TPoint Dep)
{
    Origine += Dep;
    Champ.Pos += Dep;
}

void TCustomRG::Tourner(TPoint Paxe, int Angle)
{
    // Measured before the orientation changes, because the box depends on it.
    const TTaille box = CalculerTaille();
    TTaille turned = TTaille::none();
    // Any of the four corners can become an extreme of the turned box, so the union takes them
    // all.
    for (TPoint corner :
         {box.Min(), box.Max(), TPoint{box.Xmin, box.Ymax}, TPoint{box.Xmax, box.Ymin}}) {
        TournerPoint(corner, Paxe, Angle);
        turned = UnionTailles(turned, {corner.X, corner.Y, corner.X, corner.Y});
    }
    TournerPoint(Champ.Pos, Paxe, Angle);
    if (isQuarterTurn(Angle))
        ChangerOrientation();
    Origine = turned.Min();
}

void TCustomRG::Centrer(int xMin, int yMin, int xMax, int yMax)
{
    const TTaille box = CalculerTaille();
    // In a frame from 0 to 10000, a box 3000 wide gets its left edge at 3500; a box wider than the
    // frame overhangs it on both sides.
    const TPoint corner{xMin + ((xMax - xMin) - box.width()) / 2,
                        yMin + ((yMax - yMin) - box.height()) / 2};
    Positionner(Origine + corner - box.Min());
}

QString TCustomRG::TexteLongueur(int code, bool round) const
{
    const auto twoSides = [&](const LengthUnit& unit) {
        return number(Dim.Longueur, unit, round) + "  x  " + number(Dim.Hauteur, unit, round);
    };
    const auto threeSides = [&](const LengthUnit& unit) {
        return twoSides(unit) + "  x  " + number(Dim.Epaisseur, unit, round) + " " + unit.name;
    };
    // Codes 2 to 4 give length and height, 12 to 14 add the depth; an unknown code gives an empty
    // text.
    switch (code) {
    case 0:
        return tr(": Longueur: ") + number(Dim.Longueur, lengthInMillimetres, false) + " mm";
    case 1:
        return number(Dim.Longueur, lengthInMillimetres, false) + " mm";
    case 2:
        return twoSides(lengthInMillimetres) + " mm";
    case 3:
        return twoSides(lengthInCentimetres) + " cm";
    case 4:
        return twoSides(lengthInMetres) + " m";
    case 12:
        return threeSides(lengthInMillimetres);
    case 13:
        return threeSides(lengthInCentimetres);
    case 14:
        return threeSides(lengthInMetres);
    default:
        return {};
    }
}

} // namespace quimbel
