/*
 * Changes or measures many objects of a cabinet in one call. Resizing, turning and the bounding
 * box walk folioLists(), so they need not name each kind of object. Resizing, the box and the
 * scaling of a new symbol work on the active folio, while turning and the colours reach the whole
 * cabinet.
 */
#include "core/model/cabinet/cabinet_operations.h"

#include "core/foundation/geometry/rectangle.h"
#include "core/model/cabinet/cabinet.h"
#include "core/model/symbol/list/symbol_edits.h"
#include "core/model/symbol/operations/fields.h"

namespace quimbel {

namespace {

constexpr double doubling = 2.0;
// Half the range of int, so that the sum of two coordinates within the limit still fits in an int.
constexpr int largestPageCoordinate = std::numeric_limits<int>::max() / 2;

// Takes rails or ducts. A length of 10000 on a folio at 0.5 counts as 5000, and one on a folio
// that does not exist counts in full.
double totalLength(const TArmoire& cabinet, const auto& list)
{
    double total = 0;
    for (const TCustomRG& object : list)
        total += object.Dim.Longueur * cabinet.EchelleFolio(object.Folio);
    return total;
}

} // namespace

void Agrandir(TArmoire& cabinet, bool APlus)
{
    const int folio = cabinet.activeFolio();
    for (AnyFolioList* list : cabinet.folioLists()) {
        for (TAvecFolio* object : list->objectsOn(folio))
            object->Agrandir(doubling, APlus, TDirHV::dirHV);
    }
    // Background symbols belong to the folio and are in none of the lists above, so they need a
    // pass of their own; empty slots are skipped.
    if (TFolioMK* active = cabinet.FolioActifMK()) {
        for (TSymboleSupport& support : active->SymboleSupport) {
            if (!support.Symbole.IsVide())
                support.Symbole.Agrandir(doubling, APlus, TDirHV::dirHV);
        }
    }
}

void Tourner(TArmoire& cabinet, TPoint axis, int angle)
{
    for (AnyFolioList* list : cabinet.folioLists()) {
        for (TAvecFolio* object : list->objects())
            object->Tourner(axis, angle);
    }
    // Comes after the turning, so that the fields are laid out around symbols already in their
    // final position.
    for (TSymbole& symbol : cabinet.ListS)
        PlacerChampSousChamp1(symbol, false);
}

std::optional<TTaille> CalculerTaille(const TArmoire& cabinet)
{
    const int folio = cabinet.activeFolio();
    TTaille box = TTaille::none();
    for (const AnyFolioList* list : cabinet.folioLists()) {
        // These three are left out by address, so the box covers the symbols and the other objects
        // placed on the folio.
        if (list == &cabinet.ListR || list == &cabinet.ListG || list == &cabinet.ListZr)
            continue;
        for (const TAvecFolio* object : list->objectsOn(folio))
            box = UnionTailles(box, list->extentOf(*object));
    }
    const auto onPage = [](int value) { return value >= 0 && value <= largestPageCoordinate; };
    // One bad side is enough: a box with Xmin at -1 gives nothing, and is not clipped to the page.
    if (box.isNone() || !onPage(box.Xmin) || !onPage(box.Ymin) || !onPage(box.Xmax) ||
        !onPage(box.Ymax))
        return {};
    return box;
}

void ModifierColorSymbole(TArmoire& cabinet, TColor color)
{
    ModifierColor(cabinet.ListS, color);
}

void ModifierColorSupport(TArmoire& cabinet, TColor color)
{
    for (TFolioMK& folio : cabinet.ListFo)
        folio.Support.Color = color;
}

void MettreSymboleAEchelleDuFolio(const TArmoire& cabinet, TSymbole& symbol)
{
    const double scale = cabinet.EchelleFolio(cabinet.activeFolio());
    // The flag stays true for a scale below 1, as the factor itself makes the symbol smaller. Call
    // this once per symbol, since a second call would scale it again.
    if (scale != 1.0)
        symbol.Agrandir(scale, true, TDirHV::dirHV);
}

bool SymboleALaPosition(const TArmoire& cabinet, int folio, TPoint position)
{
    // The origins must be equal to the unit: a symbol that merely covers the position does not
    // count.
    return cabinet.ListS.firstOnFolio(folio, [&](const TSymbole& symbol) {
        return symbol.Origine == position;
    }) != nullptr;
}

double LongueurTotaleRails(const TArmoire& cabinet)
{
    return totalLength(cabinet, cabinet.ListR);
}

double LongueurTotaleGoulottes(const TArmoire& cabinet)
{
    return totalLength(cabinet, cabinet.ListG);
}

} // namespace quimbel
