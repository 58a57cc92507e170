/*
 * Wraps the two-argument symbol check in one journal operation: the operation and its report are
 * opened before the check runs, the number it returns picks a red or a black verdict, and the
 * summary is written before the journal is closed.
 */
#include "core/editor/dialogs/reports/product_check.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/document/folio_document.h"

namespace quimbel {

int VerifierProduitSymbole(const FolioDocument& document, const TSetSpecialQH& kinds,
                           const ProductCheckTexts& texts)
{
    JournalDebutOperation(texts.operation);
    beginJournalReport(document.FileName, texts.operation);
    const int without = VerifierProduitSymbole(document, kinds);
    if (without > 0) {
        journal().LigneVide();
        journal().Texte(texts.fault, clRed, fsBold);
        journal().Texte(texts.count + QString::number(without), clRed, fsBold);
    } else {
        journal().Texte(texts.success, clBlack, fsBold);
    }
    JournalBilan();
    journal().TerminerFin(true);
    return without;
}

} // namespace quimbel
