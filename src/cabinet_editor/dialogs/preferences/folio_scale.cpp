/*
 * Writes a new scale into the valid folios of a set, resizes their support symbols to match, and
 * synchronises the changed folios in one call at the end.
 */
#include "cabinet_editor/dialogs/preferences/folio_scale.h"

#include "core/model/cabinet/cabinet.h"
#include "core/model/cabinet/folio_operations.h"

namespace quimbel::mokran {

namespace {

void scaleSupportSymbols(TFolioMK& folio, double ratio)
{
    for (TSymboleSupport& support : folio.SymboleSupport) {
        TSymbole& symbol = support.Symbole;
        const TPoint origin = symbol.Origine;
        symbol.Agrandir(ratio, true, TDirHV::dirHV);
        // Puts the symbol back on its own origin, whatever the enlargement did to it.
        symbol.Positionner(origin);
    }
}

} // namespace

void AppliquerEchelle(TArmoire& cabinet, const TSetFolio& folios, const TEchelle& scale)
{
    TSetFolio changed;
    for (const int index : folios) {
        if (!cabinet.FolioValide(index))
            continue;
        TFolioMK& folio = cabinet.folioMK(index);
        const double former = folio.Echelle.Facteur;
        folio.Echelle = scale;
        // Going from 0.5 to 0.1 scales by 0.2; a former factor of zero would divide by zero.
        if (former > 0 && former != scale.Facteur)
            scaleSupportSymbols(folio, scale.Facteur / former);
        changed.add(index);
    }
    SynchroniserEchelle(cabinet, changed);
}

} // namespace quimbel::mokran
