/*
 * Measures, turns, describes and compares texts of one line, and counts or changes them in lists.
 * Sizes start from the shown string measured in its font, then are laid out around the anchor by
 * alignment and font angle. The list methods pick texts by the nature and the field code that each
 * one carries.
 */
#include "core/model/text/text.h"

#include "core/foundation/geometry/distance.h"
#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/geometry/transform.h"
#include "core/foundation/program/identity.h"
#include "core/foundation/style/fonts.h"
#include "core/foundation/style/style_text.h"
#include "core/foundation/text/characters.h"
#include "core/foundation/text/compare.h"
#include "core/foundation/text/number_parsing.h"
#include "core/foundation/text/number_text.h"
#include "core/model/object/fonts.h"
#include "core/model/text/field_codes.h"

namespace quimbel {

namespace {

void turnFont(TPolice& font, int clockwiseDegrees)
{
    // The second modulo keeps the result in 0 to 359 when the subtraction goes negative: 0 turned
    // by 90 gives -90, then 270. Font angles grow anticlockwise, hence the subtraction.
    font.Angle = (checkedSub(font.Angle, clockwiseDegrees) % 360 + 360) % 360;
}

} // namespace

TPoint CentreQuatrePoints(const TTab4Point& corners)
{
    // The centre is that of the upright box around all four corners.
    const TTaille box = UnionTailles(TailleDeuxPoints(corners[0], corners[1]),
                                     TailleDeuxPoints(corners[2], corners[3]));
    return MilieuDeuxPoints(box.Min(), box.Max());
}

TTexte::TTexte(int folio) : Text{NomEditeur(), {}}
{
    Folio = folio;
}

TTexte::TTexte(int folio, TPoint position, const QString& shown, const QString& label,
               int alignment, const TPolice& font)
    : Text{shown, label}
{
    Folio = folio;
    Pos = position;
    ModifierPolice(font, alignment);
}

void TTexte::Tourner(TPoint Paxe, int Angle)
{
    TCustomTexte::Tourner(Paxe, Angle);
    turnFont(Police, Angle);
}

void TTexte::visitFonts(const FontVisitor& visit)
{
    // A lambda, so the translation is looked up only when it is called.
    const auto nature = [] { return tr("Texte"); };
    visit({Police, nature, Text[0], Pos});
}

void TTexte::Tourner45()
{
    turnFont(Police, 45);
}

int TTexte::TailleX() const
{
    return TailleTextePolice(Text[0], Police).X;
}

TTaille TTexte::CalculerTaille() const
{
    const int width = TailleX();
    if (!IsVertical()) {
        // A centred text 1000 wide at X 5000 starts at 4500.
        const TPoint corner = Pos - TPoint{widthBeforeAnchor(width), 0};
        return TailleDeuxPoints(corner, corner + TPoint{width, Police.Haut});
    }
    // At 90 degrees the text runs upwards, so what follows the anchor lies above it: the full
    // width when aligned left, nothing when aligned right. Centred text has its own case because
    // an odd width would round the other way: 5 gives 2 here, but 5 - 2 would give 3.
    const int above = AlignH == alignCentre ? width / 2 : width - widthBeforeAnchor(width);
    const TPoint corner = Pos - TPoint{0, above};
    return TailleDeuxPoints(corner, corner + TPoint{Police.Haut, width});
}

TTab4Point TTexte::CalculerTaille_4Points(TPoint anchor, TPoint size) const
{
    const double cos = CosDegre(Police.Angle);
    const double sin = SinDegre(Police.Angle);
    // Y grows downwards, so the sine is negated: at 90 degrees a length of 100 becomes (0, -100).
    const auto along = [=](double length) {
        return TPoint{roundToInt(length * cos), -roundToInt(length * sin)};
    };
    // Slanted centred text halves its width exactly and rounds after turning. Horizontal and
    // vertical text use the integer half, which keeps them in line with CalculerTaille.
    const bool halvesExactly = AlignH == alignCentre && !IsHorizontal() && !IsVertical();
    const TPoint start = anchor - along(halvesExactly ? size.X / 2.0 : widthBeforeAnchor(size.X));
    const TPoint run = along(size.X);
    // The drop from the top edge to the foot of the text: (0, height) at 0 degrees, (height, 0) at
    // 90.
    const TPoint drop{roundToInt(size.Y * sin), roundToInt(size.Y * cos)};
    // Both lists begin where the top edge of the text starts, but vertical text goes round
    // clockwise on screen and the other angles go anticlockwise.
    if (IsVertical())
        return {start, start + run, start + run + drop, start + drop};
    return {start, start + drop, start + run + drop, start + run};
}

bool TTexte::IsVide() const
{
    return TexteBlanc(Text[0]);
}

void TTexte::ModifierInvisible(bool invisible)
{
    // Invisibility is one of the natures, so either choice overwrites the nature the text had.
    NatureObjet = invisible ? TNatureObjet::noPN_TexteInvisible : TNatureObjet::noNone;
}

QString TTexte::TexteChamp(const QString& folioText) const
{
    // A plain text, at -1, gets the folio caption as well. A lower code without a caption shows
    // its number in braces.
    if (IndexChamp < 0 || IndexChamp >= firstFolioNameField)
        return tr("{Folio: Nom du folio %1}").arg(folioText);
    return "{" + fieldCaptions().value(IndexChamp, QString::number(IndexChamp)) + "}";
}

QString TTexte::TexteInfo(const QString& folioText) const
{
    const QString label = Text[1].isEmpty() ? QString() : " \"" + Text[1] + '"';
    const QStringList parts{folioText,
                            TexteInfoPolice(Police),
                            TexteAlignementH(AlignH),
                            tr("Ch=%1").arg(IndexChamp),
                            '"' + Text[0] + '"' + label,
                            TexteAttribut(Attribut),
                            TexteCoordonnees(Pos)};
    return parts.join(", ");
}

int compareTexts(const TTexte& a, const TTexte& b, TextOrder order)
{
    switch (order) {
    case TextOrder::Text:
        return ComparerTexte(a.Text[0], b.Text[0]);
    case TextOrder::Label:
        return ComparerTexte(a.Text[1], b.Text[1]);
    case TextOrder::NaturalText:
        return ComparerRepere(a.Text[0], b.Text[0]);
    default:
        return compareTextLooks(a, b, order);
    }
}

void TListTexte::ConvertirTexteEnCartouche(int folio)
{
    for (TTexte* text : onFolio(folio)) {
        // Generated and invisible texts keep their label.
        if (text->NatureObjet == TNatureObjet::noNone)
            text->CopierT0DansT1();
    }
}

void TListTexte::ModifierCouleur(TColor color)
{
    for (TTexte& text : *this)
        text.Police.Color = color;
}

void TListTexte::FreeDelete(TNatureObjet nature)
{
    removeIf([nature](const TTexte& text) { return text.NatureObjet == nature; });
}

void TListTexte::SupprimerObjet(const TSetFolio& folios, TNatureObjet nature)
{
    removeIf([&](const TTexte& text) {
        return text.NatureObjet == nature && folios.contains(text.Folio);
    });
}

int TListTexte::NbObjet(int folio, TNatureObjet nature) const
{
    // onFolio yields pointers, and the projection reads the member through them.
    return int(std::ranges::count(onFolio(folio), nature, &TTexte::NatureObjet));
}

int TListTexte::NbChamp(int code) const
{
    return int(std::ranges::count(*this, code, &TTexte::IndexChamp));
}

int TListTexte::NbChampDateActualisable() const
{
    return int(std::ranges::count_if(*this, isRevisionDateField, &TTexte::IndexChamp));
}

int TListTexte::NbChampDateDeCreation() const
{
    return int(std::ranges::count_if(*this, isCreationDateField, &TTexte::IndexChamp));
}

TTexte* TListTexte::NumeroPresent(int number)
{
    for (TTexte& text : *this) {
        // The text is checked to be an integer before it is read as one. The result is null if
        // none matches.
        if (EstEntier(text.Text[0]) && LireEntier(text.Text[0]) == number)
            return &text;
    }
    return nullptr;
}

} // namespace quimbel
