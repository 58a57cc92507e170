/*
 * Edits, measures and describes closed polygons held as a list of corners. The closing edge is not
 * stored: edge operations pair each corner with the one that PointApres finds, so the list needs
 * no repeated first point. Geometric edits rewrite the corners in place, while the drawing variant
 * adds outline and fill attributes that can be copied or reset without touching the shape.
 */
#include "core/model/drawing/zone.h"

#include "core/foundation/geometry/distance.h"
#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/geometry/transform.h"
#include "core/foundation/style/style_text.h"
#include "core/foundation/text/number_text.h"
#include "core/model/drawing/span.h"
#include "core/model/object/object_list.h"

namespace quimbel {

void TCustomZone::Agrandir(double Coef, bool Plus, TDirHV direction)
{
    for (TPoint& corner : LPt)
        AgrandirPointSens(corner, Plus, direction, Coef);
}

// An empty zone passes this test, as all_of holds for no corners, but fails DansRectangle1.
bool TCustomZone::DansRectangle(TPoint A1, TPoint A2) const
{
    return std::ranges::all_of(LPt, [=](TPoint p) { return PointDansRectangle(p, A1, A2); });
}

void TCustomZone::Deplacer(TPoint Dep)
{
    for (TPoint& corner : LPt)
        corner += Dep;
}

void TCustomZone::Miroir2D(TPoint Paxe, bool Hori)
{
    for (TPoint& corner : LPt)
        MiroirPoint(corner, Paxe, Hori);
}

void TCustomZone::Tourner(TPoint Paxe, int Angle)
{
    for (TPoint& corner : LPt)
        TournerPoint(corner, Paxe, Angle);
}

bool TCustomZone::DansRectangle1(TPoint A1, TPoint A2) const
{
    return std::ranges::any_of(LPt, [=](TPoint p) { return PointDansRectangle(p, A1, A2); });
}

// An empty zone gives the special empty box, not the all-zero box of the list, which would look
// like a real point at the origin.
TTaille TCustomZone::CalculerTaille() const
{
    return LPt.empty() ? TTaille::none() : LPt.Taille();
}

// Existing corners stay, so start from an empty zone to get just the rectangle. The order walks
// round the box, which keeps the edges from crossing.
void TCustomZone::FormeTaille(const TTaille& box)
{
    LPt.insert(LPt.end(), {box.Min(), {box.Xmin, box.Ymax}, box.Max(), {box.Xmax, box.Ymin}});
}

// The list inserts before an existing point, so the place is that of the next corner and the new
// one lands between the two.
int TCustomZone::InsererPoint(int index, TPoint point)
{
    const int place = IndexSuivant(index, LPt.count());
    LPt.InsererPoint(place, point);
    return place;
}

std::optional<int> TCustomZone::PointSurAngleProche(TPoint point, double snapStep) const
{
    std::optional<int> nearest;
    // The limit shrinks with each closer corner, and the strict comparison keeps the first of
    // equals: with a step of 10 and distances 4, 3, 3, index 1 wins. A corner at exactly 5 is not
    // taken.
    double best = snapStep / 2;
    for (int index = 0; index < LPt.count(); ++index) {
        if (const double distance = DistancePoints(point, LPt[index]); distance < best) {
            best = distance;
            nearest = index;
        }
    }
    return nearest;
}

bool TCustomZone::PointDansZone(TPoint point) const
{
    // The top and left edges are inside, the bottom and right ones outside.
    int winding = 0;
    for (int index = 0; index < LPt.count(); ++index) {
        const TPoint from = LPt[index] - point;
        const TPoint to = PointApres(index) - point;
        // The cross product tells on which side of the edge the point lies; doubles keep the two
        // products from overflowing an int.
        const double side = double(from.X) * to.Y - double(to.X) * from.Y;
        // Only edges that cross the point's horizontal on its right count. Giving Y = 0 to one
        // side alone counts a corner on that line once. For (5,5) in the square (0,0), (0,10),
        // (10,10), (10,0), only the right edge counts, and winding ends at -1: inside.
        if (from.Y <= 0 && to.Y > 0 && side > 0)
            ++winding;
        else if (from.Y > 0 && to.Y <= 0 && side < 0)
            --winding;
    }
    return winding != 0;
}

TPoint TCustomZone::PointApres(int index) const
{
    return LPt.GetPoint(IndexSuivant(index, LPt.count()));
}

TPoint TCustomZone::PointAvant(int index) const
{
    return LPt.GetPoint(IndexPrecedent(index, LPt.count()));
}

void TZoneDessin::AssignCarac(const TZoneDessin& source)
{
    Trait = source.Trait;
    Interieur = source.Interieur;
}

void TZoneDessin::DefinirEnFondSymbole(TColor color)
{
    // ColorDef must be false for the colour to be used. The whole outline is replaced, so style
    // and width return to solid and defaultWidth.
    Trait = {.Color = color, .ColorDef = false};
    Interieur = {TBrushStyle::bsSolid, color};
}

QString TZoneDessin::TexteInfo(int code, bool withPoints) const
{
    const QStringList descriptions{TexteInfo_Trait() + ", " + TexteInfo_Interieur(),
                                   TexteInfo_Trait(), TexteInfo_Interieur()};
    // A code outside 0 to 2 gives an empty description instead of an indexing error.
    QString text = descriptions.value(code);
    if (withPoints) {
        for (TPoint corner : LPt)
            text += ", " + TexteCoordonnees(corner);
    }
    return text;
}

QString TZoneDessin::TexteInfo_Trait() const
{
    return tr("Style=%1, Epaisseur=%2mm, Couleur=%3")
        .arg(TexteStyloStyle(Trait.Style, false), millimetreText(Trait.Width),
             Trait.ColorDef ? tr("défaut") : TexteCouleur(Trait.Color));
}

QString TZoneDessin::TexteInfo_Interieur() const
{
    return tr("Style=%1, Couleur=%2")
        .arg(TexteBrushStyle(Interieur.Style), TexteCouleur(Interieur.Color));
}

QString TZoneDessin::TexteInfo_LongueurPN(int index) const
{
    return lengthMeasureText(DistancePoints(LPt.GetPoint(index), PointApres(index)));
}

} // namespace quimbel
