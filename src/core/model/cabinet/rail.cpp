/*
 * Covers the look of a rail, its geometry against equipment, its texts, and the search, numbering
 * and sorting of a list of rails. Lengths are in hundredths of a millimetre, which the texts
 * convert for display. The lists look rails up by comparing identifiers one after another, so no
 * index has to be kept up to date.
 */
#include "core/model/cabinet/rail.h"

#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/style/style_text.h"
#include "core/foundation/text/number_text.h"
#include "core/model/object/fonts.h"
#include "core/model/symbol/symbol.h"

#include <unordered_set>
#include <utility>

namespace quimbel {

namespace {

constexpr int railScaleDecimals = 3;
constexpr int railMillimetre = 100;

/// Horizontal rails first, top to bottom then left to right; vertical ones left to right.
bool railComesFirst(const TRail& a, const TRail& b)
{
    // Horizontal rails come first because their value in TOrientationHV is the smaller one.
    if (a.Orientation != b.Orientation)
        return a.Orientation < b.Orientation;
    if (a.IsVertical())
        return a.Origine.X < b.Origine.X;
    // Y decides before X: a rail at Y 500, X 900 precedes one at Y 600, X 100.
    return std::pair(a.Origine.Y, a.Origine.X) < std::pair(b.Origine.Y, b.Origine.X);
}

} // namespace

TRail::TRail()
{
    Style.ColorT = defaultOutline;
    Style.BrushInt = TBrushStyle::bsSolid;
    Style.ColorInt = defaultFill;
}

void TRail::AssignCarac(const TRail& source)
{
    // The label, size, place and identifier are left alone.
    Style = source.Style;
    TypeRail = source.TypeRail;
    TypeRailFutur = source.TypeRailFutur;
    TypeDessin = source.TypeDessin;
}

bool TRail::SymboleSurRail(const TSymbole& symbol, double scale) const
{
    return TaillesSeChevauchent(symbol.CalculerTaille(false), CalculerTaille(scale));
}

int TRail::EspaceDisponible(const TTaille& equipment) const
{
    if (!IsHorizontal())
        return 0;
    // For a rail starting at 1000 with a length of 20000, equipment ending at 6000 leaves 20000 -
    // 5000 = 15000. The result is negative when the equipment reaches past the end of the rail.
    return Dim.Longueur - (equipment.Xmax - Origine.X);
}

QString TexteTypeRail(TTypeRail kind)
{
    // The enum value is the index, so the texts must stay in the order of TTypeRail. A value
    // beyond the list gives an empty text.
    return QStringList{tr("Simple"), tr("Métal (blanc brillant)"), tr("Métal (jaune brillant)")}
        .value(int(kind));
}

QString TRail::TexteType() const
{
    return TexteTypeRail(TypeRail);
}

QString TRail::TexteInfo(const QString& folioText, double scale) const
{
    // The sizes are divided as whole numbers, which drops the fraction: 3575 is shown as 35.
    return folioText + ", " + tr("Echelle") + " " + ReelEnTexte(railScaleDecimals, scale) + ", " +
           tr("Hauteur") + ": " + QString::number(Dim.Hauteur / railMillimetre) + ", " +
           tr("Longueur") + ": " + QString::number(Dim.Longueur / railMillimetre) + ", " +
           tr("Epaisseur") + ": " + QString::number(Dim.Epaisseur / railMillimetre) + ", " +
           TexteTraitStyleLigne(Style);
}

QString TRail::TexteInfo(int code) const
{
    if (code != 1)
        return {};
    return Champ.Text + ": " + TexteType() + " ( " + TexteLongueur(1) + " )";
}

QString TRail::TexteInfo_MEF() const
{
    return tr("Type: ") + TexteType() + "\r\r" + TexteTraitStyle(Style);
}

QString TRail::TexteLongueur(int code, bool round) const
{
    if (code == 0)
        return tr("Rail") + TCustomRG::TexteLongueur(0, round);
    if (code == 1)
        return TCustomRG::TexteLongueur(1, round);
    return {};
}

void TRail::visitFonts(const FontVisitor& visit)
{
    const auto nature = [] { return tr("Rail"); };
    visit({Champ.Police, nature, Champ.Text, Origine});
}

int TListRail::NewID(int above) const
{
    std::unordered_set<int> used;
    for (const TRail& rail : *this)
        used.insert(rail.ID);
    // The search starts at 1 at the lowest, even for a negative `above`, so it cannot return the
    // -1 that means none. With 1, 2 and 4 in use, 0 gives 3.
    int id = std::max(above, 0) + 1;
    while (used.contains(id))
        ++id;
    return id;
}

TRail* TListRail::RailID(int id)
{
    // Without as_const this overload would call itself endlessly. The index of the rail found then
    // gives access to the same element without casting const away.
    const TRail* found = std::as_const(*this).RailID(id);
    return found ? &(*this)[indexOf(found)] : nullptr;
}

const TRail* TListRail::RailID(int id) const
{
    // If two rails carry the same identifier, the first in list order is returned.
    for (const TRail& rail : *this) {
        if (rail.ID == id)
            return &rail;
    }
    return nullptr;
}

int TListRail::NbRailVerticaux(int folio) const
{
    return int(onFolio(folio, [](const TRail& rail) { return rail.IsVertical(); }).size());
}

void TListRail::TrierSelonOrdre(int code)
{
    // Any other code leaves the order unchanged.
    if (code == 1)
        sort(railComesFirst);
}

} // namespace quimbel
