#include "core/editor/dialogs/reports/product_check.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/object_text.h"
#include "core/model/symbol/list/symbol_sorting.h"
#include "core/model/symbol/symbol.h"

namespace quimbel {

int VerifierProduitSymbole(const FolioDocument& document,
                           const std::function<bool(const TSymbole&)>& checked,
                           const ProductCheckTexts& texts)
{
    JournalDebutOperation(texts.operation);
    beginJournalReport(document.FileName, texts.operation);
    Selection<const TSymbole> without = document.ListS.select(
        [&](const TSymbole& symbol) { return checked(symbol) && !symbol.HasProduit(); });
    TrierSelonOrdre(without, sortByFolio);
    for (const TSymbole* symbol : without) {
        journal().Texte(TexteFolio(document, symbol->Folio, TCodeFormatFolio::f_space) + ": " +
                        TexteInfo_Symbole(document, *symbol, 6));
    }
    if (!without.empty()) {
        journal().LigneVide();
        journal().Texte(texts.fault, clRed, fsBold);
        journal().Texte(texts.count + QString::number(without.size()));
    } else {
        journal().Texte(texts.success, clBlack, fsBold);
    }
    JournalBilan();
    journal().TerminerFin(true);
    return int(without.size());
}

} // namespace quimbel
