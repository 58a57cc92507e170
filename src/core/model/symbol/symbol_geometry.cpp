/*
 * Moves, scales, mirrors and turns a symbol, and measures the box around it. The transformations
 * share two walks, one over the lists of drawn parts and one over the single anchor points, and
 * then treat the table and the image themselves, since these do not follow each change. The
 * measures unite the boxes of the parts, starting from an empty box that adds nothing to a union.
 * Centring joins both halves: it measures first, then moves.
 */
#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/geometry/transform.h"
#include "core/model/symbol/symbol.h"

#include <algorithm>

namespace quimbel {

namespace {

// Each type of part brings its own method, hence the generic callback. A new list of drawn parts
// must be added here, or all four transformations would leave it behind.
void forEachDrawnPart(TSymbole& symbol, const auto& change)
{
    const auto changeAll = [&](auto&... lists) { (std::ranges::for_each(lists, change), ...); };
    changeAll(symbol.LCo, symbol.LAr, symbol.LCb, symbol.LZo, symbol.LFs, symbol.LBr, symbol.LMd,
              symbol.LTe);
}

/// The points that follow every transformation. The table's and the image's do not.
void forEachAnchor(TSymbole& symbol, const auto& change)
{
    change(symbol.Origine);
    for (TChamp& field : symbol.Champ)
        change(field.Pos);
    change(symbol.VueArmoire.Localisation.Pos);
}

TTaille unionOfPartBoxes(TTaille box, const auto&... lists)
{
    const auto add = [&](const auto& part) { box = UnionTailles(box, part.CalculerTaille()); };
    (std::ranges::for_each(lists, add), ...);
    return box;
}

/// The room allowed for what has no size of its own.
TTaille nominalBoxAround(TPoint centre)
{
    // Half a side, so the box is 2000 by 2000.
    constexpr TPoint halfSize{1000, 1000};
    return TailleDeuxPoints(centre - halfSize, centre + halfSize);
}

TPoint middleOfSymbolBox(const TTaille& box)
{
    // The halves are added to the lower corner: a box from 100 to 400 has its middle at 100 + 150
    // = 250.
    return box.Min() + TPoint{box.width() / 2, box.height() / 2};
}

} // namespace

// Points are scaled along the given direction, but font heights and the image's sides are scaled
// whatever the direction. The cross-reference table stays as it is.
void TSymbole::Agrandir(double Coef, bool Plus, TDirHV direction)
{
    const auto scalePoint = [&](TPoint& point) { AgrandirPointSens(point, Plus, direction, Coef); };
    forEachDrawnPart(*this, [&](auto& part) { part.Agrandir(Coef, Plus, direction); });
    forEachAnchor(*this, scalePoint);
    scalePoint(ImageSVG.Pos);

    for (TChamp& field : Champ)
        AgrandirEntier(field.Police.Haut, Plus, Coef);
    for (int* length : {&VueArmoire.Localisation.Police.Haut, &ImageSVG.L, &ImageSVG.H})
        AgrandirEntier(*length, Plus, Coef);
    // With Coef 2, a size of 100 becomes 200 when Plus is set and 50 when it is not.
    Divers.Taille = roundToInt(Plus ? Divers.Taille * Coef : Divers.Taille / Coef);
}

// One part inside is enough. Texts, backgrounds and mini-drawings are not asked, and a visible
// image counts by its position point alone.
bool TSymbole::DansRectangle(TPoint A1, TPoint A2) const
{
    const auto inside = [&](const auto& part) { return part.DansRectangle(A1, A2); };
    const auto anyInside = [&](const auto&... lists) {
        return (std::ranges::any_of(lists, inside) || ...);
    };
    return (HasImageSVGVisible() && PointDansRectangle(ImageSVG.Pos, A1, A2)) ||
           anyInside(LBr, LCo, LAr, LCb, LZo);
}

void TSymbole::Deplacer(TPoint Dep)
{
    forEachDrawnPart(*this, [&](auto& part) { part.Deplacer(Dep); });
    forEachAnchor(*this, [&](TPoint& point) { point += Dep; });
    // The table and the image are not among the anchors, so they are moved here to keep their
    // place beside the drawing.
    RefCroise.Tableau.Pos += Dep;
    ImageSVG.Pos += Dep;
}

void TSymbole::Miroir2D(TPoint Paxe, bool Hori)
{
    const auto mirror = [&](TPoint& point) { MiroirPoint(point, Paxe, Hori); };
    forEachDrawnPart(*this, [&](auto& part) { part.Miroir2D(Paxe, Hori); });
    forEachAnchor(*this, mirror);
    mirror(RefCroise.Tableau.Pos);
    mirror(ImageSVG.Pos);
}

// The table does not turn, and the image's position turns only while the image is shown.
void TSymbole::Tourner(TPoint Paxe, int Angle)
{
    const auto turn = [&](TPoint& point) { TournerPoint(point, Paxe, Angle); };
    forEachDrawnPart(*this, [&](auto& part) { part.Tourner(Paxe, Angle); });
    forEachAnchor(*this, turn);
    if (HasImageSVGVisible())
        turn(ImageSVG.Pos);
    // Kept within one turn: 270 plus 180 gives 90. The remainder keeps its sign, so 0 turned by
    // -90 is stored as -90.
    Divers.Orientation = checkedAdd(Divers.Orientation, Angle) % 360;
}

// Moves by the symbol's own width and height, measured before anything shifts. A symbol with
// nothing to measure moves by 2000 each way, from its nominal box.
void TSymbole::DeplacerSelonTaille()
{
    const TTaille box = CalculerTaille();
    Deplacer({box.width(), box.height()});
}

void TSymbole::Centrer(const TTaille& frame)
{
    Deplacer(centringMove(CalculerTaille(), frame));
}

void TSymbole::Centrer_AvecTabRefC(const TTaille& frame)
{
    Deplacer(centringMove(CalculerTaille_AvecTabRefC(), frame));
}

TTaille TSymbole::CalculerTaille(bool withPins) const
{
    TTaille box = withPins ? TailleBroche() : TTaille::none();
    box = UnionTailles(box, CalculerTaille_Contour().value_or(TTaille::none()));
    box = unionOfPartBoxes(box, LFs, LTe);
    // Callers always get a real box: with no part to measure, the nominal one around the origin
    // stands in, so centring and Centre still work.
    return box.isNone() ? nominalBoxAround(Origine) : box;
}

TTaille TSymbole::CalculerTaille_AvecTabRefC() const
{
    // The table counts as a nominal box around its position, whatever its number of rows, and even
    // when the symbol is not a master.
    return UnionTailles(CalculerTaille(), nominalBoxAround(RefCroise.Tableau.Pos));
}

std::optional<TTaille> TSymbole::CalculerTaille_Contour() const
{
    // Present is enough here, so a hidden image still takes up room.
    const TTaille image = ImageSVG.Present ? TailleOrdonnee(ImageSVG.box()) : TTaille::none();
    const TTaille box = unionOfPartBoxes(image, LCo, LAr, LCb, LZo);
    return box.isNone() ? std::nullopt : std::optional(box);
}

TTaille TSymbole::TailleBroche() const
{
    TTaille box = TTaille::none();
    for (const TBroche& pin : LBr) {
        // Pins are measured whether or not they are shown, hidden power pins included.
        for (const TPoint point : {pin.Pos, pin.Extremite(), pin.PosNom, pin.PosNum})
            EtendreTaille(box, point);
    }
    return box;
}

// Looks at the lists and not at the boxes. The image is left out, which is why IsVide tests it
// separately.
bool TSymbole::IsVide_Taille(bool withPins) const
{
    return !HasContour() && LFs.empty() && LTe.empty() && !(withPins && HasBroche());
}

TPoint TSymbole::Centre() const
{
    return middleOfSymbolBox(CalculerTaille());
}

TPoint TSymbole::CentreBroche() const
{
    // Without pins the box is none and has no middle, hence the test.
    return HasBroche() ? middleOfSymbolBox(TailleBroche()) : Origine;
}

} // namespace quimbel
