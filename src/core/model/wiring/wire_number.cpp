/*
 * Handles the number texts anchored on wires: their scaling, measuring and description, and the
 * searches among them. A number holds no link to its wire; `IsSurFil` finds the relation again
 * from the folio and the anchor `Pos`, so moving one without the other can break it. Searches by
 * text come in two kinds, exact in `NumeroExiste` and through `TextesEgaux` in `FolioDepart`.
 */
#include "core/model/wiring/wire_number.h"

#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/geometry/transform.h"
#include "core/foundation/style/fonts.h"
#include "core/foundation/style/style_text.h"
#include "core/foundation/text/compare.h"
#include "core/foundation/text/cutting.h"
#include "core/foundation/text/number_text.h"
#include "core/model/object/fonts.h"
#include "core/model/symbol/parts/pin.h"
#include "core/model/wiring/wire.h"

namespace quimbel {
namespace {

constexpr int numberBoxSide = 500;

} // namespace

TNumero::TNumero(TPoint position, int folio, QString text, TSens side, TPolice font, int align)
    : Text(std::move(text)), Sens(side), Police(std::move(font)), AlignH(align)
{
    // Inherited members cannot appear in the initializer list, so they are set here.
    Pos = position;
    Folio = folio;
}

void TNumero::Agrandir(double Coef, bool Plus, TDirHV direction)
{
    TCustomPF::Agrandir(Coef, Plus, direction);
    // The font height follows the same coefficient, so the text keeps pace with the drawing.
    AgrandirEntier(Police.Haut, Plus, Coef);
}

void TNumero::visitFonts(const FontVisitor& visit)
{
    const auto nature = [] { return tr("Numéro"); };
    visit({Police, nature, Text, Pos});
}

TTaille TNumero::CalculerTaille() const
{
    // The box has a fixed side whatever the text; `TailleX` gives the real width.
    return TailleCarre(Pos, numberBoxSide);
}

int TNumero::TailleX() const
{
    return TailleTextePolice(Text, Police).X;
}

TOrientationHV TNumero::Orientation() const
{
    // Any font angle other than 0 counts as vertical.
    return IsHorizontal() ? TOrientationHV::Hori : TOrientationHV::Verti;
}

bool TNumero::IsSurFil(const TFilBus& wire) const
{
    return Folio == wire.Folio && wire.PointSurHV(Pos);
}

bool TNumero::EnleverCouleur(const QString& marker)
{
    // An empty marker would be found at position 0 and wipe the whole text, so it is treated as
    // absent.
    const qsizetype start = marker.isEmpty() ? -1 : Text.indexOf(marker);
    if (start < 0)
        return false;
    // Everything from the first marker on is dropped, then the spaces before it: "12 RD" with the
    // marker "RD" becomes "12".
    Text = EnleverCaracteresFinaux(Text.left(start), u" ");
    return true;
}

QString TNumero::TexteInfo(const QString& folioText, int code) const
{
    switch (code) {
    case 0:
        // A single `arg` call fills all the places at once, so a "%1" typed in the number's text
        // is not replaced in turn.
        return tr("%1, Pos=%2, Text=%3, Orient=%4, Police=%5, Align=%6")
            .arg(folioText, TexteCoordonnees(Pos), Text, TextePositionCote(Sens),
                 TexteInfoPolice(Police), TexteAlignementH(AlignH));
    case 1:
        return tr("Numéro %1").arg(Text);
    case 2:
        return folioText + ": " + Text;
    default:
        return {};
    }
}

Numbers TListNum::ChercherNumeroSurUnFil(const TFilBus& wire) const
{
    return onFolio(wire.Folio, [&](const TNumero& number) { return number.IsSurFil(wire); });
}

Selection<TNumero> TListNum::ChercherNumeroSurUnFil(const TFilBus& wire)
{
    return onFolio(wire.Folio, [&](const TNumero& number) { return number.IsSurFil(wire); });
}

bool TListNum::PointSurNumero(TPoint point, int folio) const
{
    return firstOnFolio(folio, [&](const TNumero& number) { return number.Pos == point; });
}

bool TListNum::NumeroSurFolio(const TSetFolio& folios) const
{
    // An empty set of folios gives false.
    return std::ranges::any_of(folios, [&](int folio) { return NombreObjet(folio) > 0; });
}

Numbers TListNum::NumeroExiste(const QString& text) const
{
    return select([&](const TNumero& number) { return number.Text == text; });
}

int TListNum::FolioDepart(const QString& text) const
{
    // The start value doubles as the "not found" answer. The whole list is scanned, since a later
    // number may be on a lower folio.
    int lowest = maxFolioCount;
    for (const TNumero& number : *this) {
        if (TextesEgaux(number.Text, text))
            lowest = std::min(lowest, number.Folio);
    }
    return lowest;
}

} // namespace quimbel
