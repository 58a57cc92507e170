/*
 * Handles the figures of a folio that have no text: rectangles, lines, ellipses and arcs. An arc
 * uses the same fields with other meanings, so many methods branch on `IsArc()`. Scaling and
 * turning an arc convert it with `VersArc`, change the `TArc` and store it with `DepuisArc`, while
 * other kinds go to the base class, which works on two real points. The list methods apply changes
 * in bulk, and the last functions translate looks for the parts of a symbol.
 */
#include "core/model/drawing/drawing.h"

#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/style/style_text.h"
#include "core/foundation/text/number_text.h"

namespace quimbel {

namespace {

/// Whether a level or upright line, given by its box, crosses one of two sides of a rectangle.
bool crossesSide(const TTaille& line, const TTaille& firstSide, const TTaille& secondSide)
{
    return TaillesSeChevauchent(line, firstSide) || TaillesSeChevauchent(line, secondSide);
}

TDessinDsT* longestDrawing(const Selection<TDessinDsT>& drawings, bool (Span::*isWanted)() const)
{
    TDessinDsT* longest = nullptr;
    for (TDessinDsT* drawing : drawings) {
        // Arcs are left out because their `A2` holds angles, which would give a meaningless
        // length. The strict comparison keeps the first of equals and skips zero lengths.
        if (!drawing->IsArc() && (drawing->*isWanted)() &&
            drawing->Longueur() > (longest ? longest->Longueur() : 0))
            longest = drawing;
    }
    return longest;
}

} // namespace

QString TexteDessinSansTexte(TDessinSansTexte kind)
{
    const QStringList names{tr("rectangle"), tr("rectangle arrondi"), tr("ligne"), tr("cercle")};
    // The four names cover the kinds before the arcs; the three arc kinds fall through to the
    // default.
    return names.value(int(kind), tr("Arc import DXF"));
}

TDessinDsT::TDessinDsT(int folio, TDessinSansTexte kind, TPoint a1, TPoint a2,
                       const TTraitStyle& style)
    : TCustomDessin(folio, a1, a2, style), Tipe(kind)
{
}

void TDessinDsT::Agrandir(double Coef, bool Plus, TDirHV direction)
{
    if (!IsArc())
        return TCustomDessin::Agrandir(Coef, Plus, direction);
    TArc arc = VersArc();
    arc.Agrandir(Coef, Plus, direction);
    DepuisArc(arc);
}

bool TDessinDsT::DansRectangle(TPoint p, TPoint q) const
{
    // An arc counts as inside by its centre alone, whatever its radius.
    return IsArc() ? PointDansRectangle(A1, p, q) : TCustomDessin::DansRectangle(p, q);
}

void TDessinDsT::Deplacer(TPoint Dep)
{
    // Only the centre moves: adding the shift to `A2` would change the angles.
    if (IsArc())
        A1 += Dep;
    else
        TCustomDessin::Deplacer(Dep);
}

void TDessinDsT::Tourner(TPoint Paxe, int degrees)
{
    if (!IsArc())
        return TCustomDessin::Tourner(Paxe, degrees);
    TArc arc = VersArc();
    arc.Tourner(Paxe, degrees);
    DepuisArc(arc);
}

TTaille TDessinDsT::CalculerTaille() const
{
    return IsArc() ? VersArc().CalculerTaille() : Taille();
}

// Tests the two upright sides only. For a rectangle from (0, 0) to (100, 50), a line at Y 20 from
// X -10 to 30 crosses the left side, while one from 10 to 90 lies wholly inside and gives false.
bool TDessinDsT::IsLigneHoriEtCoupeRectangle(TPoint p, TPoint q) const
{
    return IsLigneHori() &&
           crossesSide(Taille(), TailleDeuxPoints(p, {p.X, q.Y}), TailleDeuxPoints({q.X, p.Y}, q));
}

bool TDessinDsT::IsLigneVertiEtCoupeRectangle(TPoint p, TPoint q) const
{
    return IsLigneVerti() &&
           crossesSide(Taille(), TailleDeuxPoints(p, {q.X, p.Y}), TailleDeuxPoints({p.X, q.Y}, q));
}

bool TDessinDsT::RadiusRoundRectValide(int radius) const
{
    return std::min(TailleH(), TailleV()) >= radius;
}

bool TDessinDsT::DessinValide() const
{
    // A rounded rectangle needs both a width and a height. A plain one, a line or a circle only
    // needs two different points, so a flat rectangle still counts.
    if (Tipe == TDessinSansTexte::dst_recA)
        return !IsHorizontal() && !IsVertical();
    return IsArc() || A1 != A2;
}

void TDessinDsT::Ordonner()
{
    if (IsRectangle() || IsCercle())
        orderCorners();
}

void TDessinDsT::Ordonner_Ligne()
{
    // The call is qualified because `Ordonner` of this class hides that of `Span` and would leave
    // a line as it is.
    if (!IsArc())
        Span::Ordonner();
}

void TDessinDsT::copyFill(const TTraitStyle& style)
{
    // `ColorInt` is the radius of an arc, so copying a fill colour would resize it.
    if (IsArc())
        return;
    Style.BrushInt = style.BrushInt;
    Style.ColorInt = style.ColorInt;
}

TArc TDessinDsT::VersArc() const
{
    TArc arc(A1, Style.ColorInt.value, A2.X, A2.Y, Style.Width);
    arc.Trait.Color = Style.ColorT;
    if (Tipe == TDessinSansTexte::dst_arcCam)
        arc.Interieur.Style = TArcStyle::asCamVide;
    else if (Tipe == TDessinSansTexte::dst_arcPle)
        arc.Interieur.Style = TArcStyle::asPlein;
    return arc;
}

// The reverse of `VersArc`. An interior other than a pie or a filled pie ends as a bare arc, and
// line style and brush are reset, so a scaled or turned arc loses them too. `StyleR`, the folio
// and `NatureObjet` stay untouched.
void TDessinDsT::DepuisArc(const TArc& arc)
{
    A1 = arc.Pos;
    A2 = {arc.Debut, arc.Fin};
    switch (arc.Interieur.Style) {
    case TArcStyle::asCamVide:
        Tipe = TDessinSansTexte::dst_arcCam;
        break;
    case TArcStyle::asPlein:
        Tipe = TDessinSansTexte::dst_arcPle;
        break;
    default:
        Tipe = TDessinSansTexte::dst_arcExt;
    }
    Style.ColorT = arc.Trait.Color;
    Style.ColorInt.value = arc.Rayon;
    Style.Width = arc.Trait.Width;
    Style.StyleL = TStyloStyle::pSolid;
    Style.BrushInt = TBrushStyle::bsClear;
}

QString TDessinDsT::TexteInfo(const QString& folioText) const
{
    const QString lead = folioText + ", " + TexteNature() + ", ";
    if (IsArc())
        return lead + VersArc().TexteInfo();
    return lead + TexteCoordonnees(A1) + TexteCoordonnees(A2) + ", " + TexteTraitStyleLigne(Style);
}

QString TDessinDsT::TexteInfo_Longueur(TPositionSD part) const
{
    if (IsRectangle())
        return sideMeasureText(part);
    if (IsLigne())
        return lengthMeasureText(Longueur());
    // A circle is measured by half the height of its box, so an ellipse gives its vertical
    // half-axis. Dividing by 2.0 keeps the half: a height of 75 gives 37.5.
    return radiusMeasureText(IsArc() ? VersArc().Rayon : TailleV() / 2.0);
}

void TListDst::ModifierCouleur(TColor color)
{
    for (TDessinDsT& drawing : *this) {
        drawing.Style.ColorT = color;
        if (!drawing.IsArc())
            drawing.Style.ColorInt = color;
    }
}

int TListDst::NbObjet(int folio, TNatureObjet nature) const
{
    return int(std::ranges::count(onFolio(folio), nature, &TDessinDsT::NatureObjet));
}

void TListDst::Ordonner_Ligne()
{
    for (TDessinDsT& drawing : *this)
        drawing.Ordonner_Ligne();
}

void TListDst::SupprimerPoint()
{
    removeIf(std::mem_fn(&TDessinDsT::IsPoint));
}

void TListDst::TrierSelonOrdre(int code)
{
    if (code != 1 && code != 2)
        return;
    const auto axis = code == 1 ? &TPoint::Y : &TPoint::X;
    sort([axis](const TDessinDsT& a, const TDessinDsT& b) { return a.A1.*axis < b.A1.*axis; });
}

TDessinDsT* PlusLongHorizontal(const Selection<TDessinDsT>& drawings)
{
    return longestDrawing(drawings, &Span::IsHorizontal);
}

TDessinDsT* PlusLongVertical(const Selection<TDessinDsT>& drawings)
{
    return longestDrawing(drawings, &Span::IsVertical);
}

TArcStyle StyleArcDepuisDessin(TBrushStyle fill)
{
    using enum TArcStyle;
    // The brush's number is the index, so the order here must follow `TBrushStyle`. `at` throws
    // for a value past the eighth.
    constexpr std::array byBrush{asPlein,     asExterieur, asHorizontal, asVertical,
                                 asFDiagonal, asBDiagonal, asCross,      asDiagCross};
    return byBrush.at(std::size_t(fill));
}

TStyloStyle StyleContourDepuisDessin(TPenStyle border)
{
    // Borders other than these two styles become solid.
    if (border == TPenStyle::psDot)
        return TStyloStyle::pPoint1;
    return border == TPenStyle::psDashDot ? TStyloStyle::pDashDot : TStyloStyle::pSolid;
}

} // namespace quimbel
