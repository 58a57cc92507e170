/*
 * Sizes, places and words drawings that carry one caption: function blocks, arrows and dimensions
 * share a class, and `Tipe` selects the rule. The caption has its own anchor and font angle, so
 * moving, scaling or turning the drawing has to carry the anchor along. For a dimension with
 * attachment lines, CalculerPointCotation gives the points on which the bounding box and the hit
 * test rest, while its wording comes from the length and the scale. The list class applies
 * placement and wording in bulk.
 */
#include "core/model/drawing/captioned_drawing.h"

#include "core/foundation/geometry/distance.h"
#include "core/foundation/geometry/hit_test.h"
#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/geometry/transform.h"
#include "core/foundation/style/style_text.h"
#include "core/foundation/text/number_text.h"
#include "core/model/object/fonts.h"

namespace quimbel {

namespace {

constexpr int captionGap = 100;

} // namespace

QString TexteDessinAvecTexte(TDessinAvecTexte kind)
{
    // The order must follow the enumerators, whose value is the index; a value past the end gives
    // an empty string.
    const QStringList names{tr("bloc fonctionnel"),
                            tr("tension"),
                            tr("courant"),
                            tr("double flèche"),
                            tr("Double flèche cotation"),
                            tr("Cotation avec ligne d'attache")};
    return names.value(int(kind));
}

TDessinDaT::TDessinDaT(int folio, TDessinAvecTexte kind, TPoint a1, TPoint a2,
                       const TTraitStyle& style)
    : TCustomDessin(folio, a1, a2, style), Tipe(kind)
{
}

void TDessinDaT::Agrandir(double Coef, bool Plus, TDirHV direction)
{
    TCustomDessin::Agrandir(Coef, Plus, direction);
    AgrandirPointSens(PosT, Plus, direction, Coef);
    AgrandirEntier(Police.Haut, Plus, Coef);
    AgrandirEntier(DAttache, Plus, Coef);
}

void TDessinDaT::Deplacer(TPoint Dep)
{
    TCustomDessin::Deplacer(Dep);
    PosT += Dep;
}

// Turns the caption's anchor but leaves `Police.Angle` alone; SynchroniserPoliceAngle derives that
// from the line.
void TDessinDaT::Tourner(TPoint Paxe, int degrees)
{
    TCustomDessin::Tourner(Paxe, degrees);
    TournerPoint(PosT, Paxe, degrees);
}

void TDessinDaT::visitFonts(const FontVisitor& visit)
{
    // Handed over as a callable, so the label is built only when the visitor asks for it.
    const auto nature = [this] { return tr("Dessin Dat: ") + TexteNature(); };
    visit({Police, nature, Text, PosT});
}

TTaille TDessinDaT::CalculerTaille(const DimensionStyle& style) const
{
    // The far ends of the attachment lines lie beyond the dimension line, so they are enough to
    // widen the box. A slanted dimension has no such points and keeps the plain box.
    const auto points = IsCotationAvecLigneAttache() ? CalculerPointCotation(style) : std::nullopt;
    return points ? UnionTailles(Taille(), TailleDeuxPoints(points->E, points->F)) : Taille();
}

void TDessinDaT::Ordonner()
{
    // Lines keep their direction, because A1 and A2 are not interchangeable there: the caption of
    // a current arrow goes to A2.
    if (IsRectangle())
        orderCorners();
}

void TDessinDaT::copyFill(const TTraitStyle& style)
{
    Style.BrushInt = style.BrushInt;
    Style.ColorInt = style.ColorInt;
}

TQuadrant TDessinDaT::Quadrant(TPoint point) const
{
    if (point.X < A1.X)
        return A1.Y < point.Y ? TQuadrant::qdNO : TQuadrant::qdSo;
    return A1.Y < point.Y ? TQuadrant::qdNE : TQuadrant::qdSE;
}

std::optional<T6Points> TDessinDaT::CalculerPointCotation(const DimensionStyle& style) const
{
    // Without options the six points collapse onto the measured segment, even when it is slanted,
    // because this test comes before the one on direction.
    if (!style)
        return T6Points{A1, A2, A1, A2, A1, A2};
    if (!IsHorizontal() && !IsVertical())
        return std::nullopt;

    // The sign keeps both gaps on the side of the attachment lines. With gaps of 100 and 200, a
    // length of 1000 puts the near ends at 100, the dimension line at 800 and the far ends at
    // 1000; a length of -1000 gives -100, -800 and -1000. Zero counts as positive.
    const int sign = DAttache >= 0 ? 1 : -1;
    const TSens outward = IsHorizontal() ? TSens::haut : TSens::droite;
    const TPoint toLine = vectorToward(outward, checkedSub(DAttache, sign * style->Espace2));
    const TPoint toFarEnds = vectorToward(outward, DAttache);
    const TPoint toNearEnds = vectorToward(outward, sign * style->Espace1);
    return T6Points{A1 + toLine,    A2 + toLine,     A1 + toFarEnds,
                    A2 + toFarEnds, A1 + toNearEnds, A2 + toNearEnds};
}

bool TDessinDaT::PointSurCotationComplexe(TPoint point, const DimensionStyle& style) const
{
    const auto points = CalculerPointCotation(style);
    if (!points)
        return false;
    // A slanted dimension is never hit, even without options, when its points do exist.
    if (IsHorizontal())
        return PointSurSegmentH(point, points->C, points->D);
    return IsVertical() && PointSurSegmentV(point, points->C, points->D);
}

QString TDessinDaT::TexteCotation(double scale, const DimensionStyle& style) const
{
    // Lengths are in hundredths of a millimetre and `scale` must not be zero: 2540 drawn at a
    // scale of 0.5 stands for 5080, worded "51 mm" when rounding is on.
    const double length = Longueur() / scale;
    if (style && style->Arrondir)
        return QString::number(roundToInt(length / 100)) + " mm";
    return millimetreText(length) + " mm";
}

// Replaces whatever caption the drawing had.
void TDessinDaT::SynchroniserCotation(double scale, const DimensionStyle& style)
{
    Text = TexteCotation(scale, style);
}

void TDessinDaT::SynchroniserPoliceAngle()
{
    const int angle = AngleI();
    // Text on a line heading left would be upside down, so it gets a half turn: 150 heading up
    // gives 330, which reads like -30, and 150 heading down gives 30. A line at exactly 90 is not
    // flipped.
    const int halfTurnIfLeftward = angle > 90 ? 180 : 0;
    Police.Angle = halfTurnIfLeftward + (A1.Y >= A2.Y ? angle : -angle);
}

void TDessinDaT::AffecterPoliceSelonDessin()
{
    // Blocks and current arrows keep level text and the other arrows follow their line. Dimensions
    // are left out: their angle is set when their text is placed.
    if (IsRectangle() || Tipe == TDessinAvecTexte::dat_flI)
        Police.Angle = 0;
    else if (!IsCotationSimpleOuAvecLigne())
        SynchroniserPoliceAngle();
}

void TDessinDaT::PositionnerTexteInitial(bool alongTheLine)
{
    if (IsRectangle())
        PosT = Taille().Min() + TPoint{captionGap, 0};
    else if (Tipe == TDessinAvecTexte::dat_flI)
        PosT = A2;
    else if (IsCotationAvecLigneAttache())
        placeTextOnDimensionLine();
    else
        placeTextOnArrow(alongTheLine);
}

void TDessinDaT::placeTextOnArrow(bool alongTheLine)
{
    PosT = Milieu();
    // Has to come before the shift below, which is computed from `Police.Angle`.
    if (alongTheLine)
        SynchroniserPoliceAngle();
    if (IsCotationSimple()) {
        // Moves the text by its height at right angles to its baseline: straight up at angle 0, to
        // the left at angle 90.
        const double across = 90.0 - Police.Angle;
        PosT -= {roundToInt(CosDegre(across) * Police.Haut),
                 roundToInt(SinDegre(across) * Police.Haut)};
    } else if (IsVertical()) {
        PosT += {captionGap, 0};
    }
}

void TDessinDaT::placeTextOnDimensionLine()
{
    PosT = Milieu();
    if (IsHorizontal()) {
        Police.Angle = 0;
        // Half the text height is added on top of the attachment length: 1000 and a height of 300
        // raise the text by 1150.
        PosT -= {0, checkedAdd(DAttache, Police.Haut / 2)};
    } else if (IsVertical()) {
        Police.Angle = 90;
        // Text turned by 90 has its top to the left, so half its height is subtracted here: 1000
        // and 300 shift it right by 850.
        PosT += {checkedSub(DAttache, Police.Haut / 2), 0};
    }
}

QString TDessinDaT::TexteNature() const
{
    return IsRectangle() ? tr("fonction") : TexteDessinAvecTexte(Tipe);
}

QString TDessinDaT::TexteInfo(const QString& folioText) const
{
    QStringList parts{folioText,
                      TexteNature(),
                      Text,
                      tr("Pos.=") + TexteCoordonnees(A1) + TexteCoordonnees(A2),
                      tr("PosT.=") + TexteCoordonnees(PosT),
                      TexteTraitStyleLigne(Style),
                      TexteInfoPolice(Police)};
    if (IsCotationAvecLigneAttache())
        parts << tr("Longueur ligne d'attache=%1 mm").arg(DAttache / 100);
    return parts.join(", ");
}

QString TDessinDaT::TexteInfo_Longueur(TPositionSD part) const
{
    return IsRectangle() ? sideMeasureText(part) : QString();
}

void TListDat::PositionnerTexteInitial_Cotation(bool alongTheLine)
{
    for (TDessinDaT& drawing : *this) {
        if (drawing.IsCotationAvecLigneAttache())
            drawing.PositionnerTexteInitial(alongTheLine);
    }
}

void TListDat::SynchroniserTexteCotation(int folio, double scale, const DimensionStyle& style)
{
    // Limited to one folio because the scale given applies to that folio's drawings.
    for (TDessinDaT* drawing : onFolio(folio)) {
        // This test compares enumerators by order, so it holds only while the two dimension kinds
        // come last in the enumeration.
        if (drawing->IsCotationSimpleOuAvecLigne())
            drawing->SynchroniserCotation(scale, style);
    }
}

} // namespace quimbel
