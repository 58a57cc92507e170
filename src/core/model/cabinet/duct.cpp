/*
 * Gives a duct its first size and look, and puts ducts into words, including the length caption
 * drawn on them. Dimensions are stored unscaled, in hundredths of a millimetre; the scale comes in
 * as a parameter. For the caption, lengthCodeOf turns the unit into a code, and
 * TCustomRG::TexteLongueur turns the code into text.
 */
#include "core/model/cabinet/duct.h"

#include "core/foundation/geometry/arithmetic.h"
#include "core/foundation/style/style_text.h"
#include "core/model/object/fonts.h"
#include "core/model/text/text.h"

namespace quimbel {

namespace {

constexpr int ductScaleDecimals = 3;
constexpr int ductMillimetre = 100;
constexpr int centredAlignment = 6;
constexpr int verticalTextAngle = 270;
constexpr int thicknessCodeShift = 10;

/// Codes 2 to 4 give length and height, 12 to 14 the thickness too.
std::optional<int> lengthCodeOf(TUnite unit, bool thickness)
{
    // Metres give 4, or 4 + 10 = 14 with the thickness. Units other than these three have no code,
    // and the caption then stays empty.
    int code = 0;
    switch (unit) {
    case TUnite::uMm:
        code = 2;
        break;
    case TUnite::uCm:
        code = 3;
        break;
    case TUnite::uM:
        code = 4;
        break;
    default:
        return {};
    }
    return thickness ? code + thicknessCodeShift : code;
}

} // namespace

TGoulotte::TGoulotte()
{
    // That is 40 mm high and 60 mm thick.
    Dim.Hauteur = 4000;
    Dim.Epaisseur = 6000;
    Style.ColorT = defaultOutline;
    Style.BrushInt = TBrushStyle::bsSolid;
    Style.ColorInt = defaultFill;
}

void TGoulotte::AssignCarac(const TGoulotte& source)
{
    // Only the look and the type are taken: the duct keeps its own dimensions, label and place.
    Style = source.Style;
    TypeGoulotte = source.TypeGoulotte;
    TypeDessin = source.TypeDessin;
}

QString TexteTypeGoulotte(TTypeGoulotte kind)
{
    // The order must follow the values of TTypeGoulotte, which serve as indexes; a value outside
    // the list gives an empty text.
    return QStringList{tr("Simple"), tr("Lina 25 bleu / blanc"), tr("Lina 25 gris / blanc")}.value(
        int(kind));
}

QString TGoulotte::TexteType() const
{
    return TexteTypeGoulotte(TypeGoulotte);
}

QString TGoulotte::TexteInfo(const QString& folioText, double scale) const
{
    // The scale is only mentioned: the dimensions are the real ones in millimetres, so a stored
    // height of 4000 reads 40 at any scale.
    return folioText + ", " + tr("Echelle") + " " + ReelEnTexte(ductScaleDecimals, scale) + ", " +
           tr("Hauteur") + ": " + QString::number(Dim.Hauteur / ductMillimetre) + ", " +
           tr("Longueur") + ": " + QString::number(Dim.Longueur / ductMillimetre) + ", " +
           tr("Epaisseur") + ": " + QString::number(Dim.Epaisseur / ductMillimetre) + ", " +
           TexteTraitStyleLigne(Style);
}

QString TGoulotte::TexteInfo_MEF() const
{
    return tr("Type: ") + TexteType() + "\r\r" + TexteTraitStyle(Style);
}

QString TGoulotte::TexteLongueur(int code, bool round) const
{
    return tr("Goulotte") + TCustomRG::TexteLongueur(code, round);
}

TTexte TGoulotte::AjouterTexteLongueur(const TPolice& font, bool thickness, bool round, TUnite unit,
                                       double scale) const
{
    TTexte text(Folio);
    text.Police = font;
    text.Police.Style = fsBold;
    text.NatureObjet = TNatureObjet::noMK_DimensionGoulotte;
    text.AlignH = centredAlignment;
    const int height = font.Haut;
    const int halfLength = roundToInt(scale * Dim.Longueur / 2);
    // Centres the text across the duct. A height of 4000 at scale 0.5 is drawn as 2000; a font 300
    // high leaves 1700, so the margin is 850.
    const int across = roundToInt((Dim.Hauteur * scale - height) / 2);
    if (IsHorizontal()) {
        text.Pos = {checkedAdd(Origine.X, halfLength), checkedAdd(Origine.Y, across)};
        text.Police.Angle = 0;
    } else {
        // On a vertical duct the axes change places. The turned text also needs its own height
        // added in X: with the numbers above, 850 + 300 = 1150 from the origin.
        text.Pos = {checkedAdd(Origine.X, checkedAdd(across, height)),
                    checkedAdd(Origine.Y, halfLength)};
        text.Police.Angle = verticalTextAngle;
    }
    const auto code = lengthCodeOf(unit, thickness);
    // Calls the base version by name, because the duct's own would put the word "Goulotte" in
    // front of the length.
    text.Text[0] = code ? TCustomRG::TexteLongueur(*code, round) : QString();
    return text;
}

void TGoulotte::visitFonts(const FontVisitor& visit)
{
    // Passed as a function, so the word is translated only if the visitor asks for it.
    const auto nature = [] { return tr("Goulotte"); };
    visit({Champ.Police, nature, Champ.Text, Origine});
}

} // namespace quimbel
