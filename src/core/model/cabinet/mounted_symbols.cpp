/*
 * Places symbols side by side along a rail, finds the right-most one, shows or hides backgrounds,
 * and deletes a symbol together with its equipment entry. Sorting is done on copies of the
 * selections, so the caller's order stays as it was, while the symbols they point to are really
 * moved.
 */
#include "core/model/cabinet/mounted_symbols.h"

#include "core/foundation/geometry/arithmetic.h"
#include "core/model/cabinet/cabinet.h"
#include "core/model/cabinet/rail.h"
#include "core/model/schematic/symbols/symbol_removal.h"
#include "core/model/symbol/list/symbol_sorting.h"
#include "core/model/symbol/symbol_list.h"

namespace quimbel {

namespace {

constexpr int allFolios = -1;

} // namespace

void AlignerSurRail(const Selection<TSymbole>& symbols, const TRail& rail,
                    const RailAlignment& alignment)
{
    if (symbols.size() < 2)
        return;
    Selection<TSymbole> sorted = symbols;
    TrierSelonOrdre(sorted, sortByCentreX);
    const int axisY = rail.Axe(alignment.FacteurEchelle).Y;
    if (alignment.AvecY)
        sorted.front()->Positionner({sorted.front()->Origine.X, axisY});
    // The first symbol keeps its X and starts the row; each later one is placed against its
    // neighbour, which must already be in its final place.
    for (std::size_t index = 1; index < sorted.size(); ++index) {
        const TSymbole& previous = *sorted[index - 1];
        TSymbole& symbol = *sorted[index];
        int gap = 0;
        if (alignment.AvecMarge) {
            // Margins of 300 and 200 at a factor of 0.5 give a gap of 250.
            gap = previous.VueArmoire.Dimension.Marge.D + symbol.VueArmoire.Dimension.Marge.G;
            if (alignment.FacteurEchelle != 1.0)
                gap = roundToInt(gap * alignment.FacteurEchelle);
        }
        const int right = previous.CalculerTaille(false).Xmax;
        // With a right edge at 5000, a gap of 250 and an origin offset of 400, the origin goes to
        // 5650.
        const int x = checkedAdd(checkedAdd(right, gap), symbol.DecalageOrigine(false).X);
        symbol.Positionner({x, alignment.AvecY ? axisY : symbol.Origine.Y});
    }
}

const TSymbole* SymboleADroite(const Selection<const TSymbole>& symbols)
{
    if (symbols.empty())
        return nullptr;
    Selection<const TSymbole> sorted = symbols;
    TrierSelonOrdre(sorted, sortByCentreX);
    return sorted.back();
}

void ModifierFondVisible(TListSym& symbols, bool visible, int folio)
{
    for (TSymbole& symbol : symbols) {
        if (folio == allFolios || symbol.Folio == folio)
            symbol.VueArmoire.FondVisible = visible;
    }
}

bool RemoveSymbole(TArmoire& cabinet, TSymbole& symbol, bool deleteEntry)
{
    // Copied before the deletion, after which the symbol may no longer be read.
    const QString name = symbol.Champ[1].Text;
    if (!quimbel::RemoveSymbole(cabinet, symbol))
        return false;
    if (deleteEntry)
        cabinet.ListMkli.SupprimerSymbole(name);
    return true;
}

} // namespace quimbel
