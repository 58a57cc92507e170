/*
 * Words the deletion of a symbol and carries it out within an edit that the caller has opened;
 * nothing here commits it.
 */
#include "core/editor/tools/editing/symbol_deletion.h"

#include "core/editor/host/edit_history.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_document.h"
#include "core/model/schematic/symbols/symbol_removal.h"

namespace quimbel {

QString deletionOf(const TSymbole& symbol)
{
    return tr("Supprimer ") + symbol.Nom() + " (" + symbol.Champ[2].Text + ")";
}

bool removeSymbolWithJournal(const EditScope& edit, FolioDocument& document, const TSymbole& symbol)
{
    // The report is opened before the removal and closed after it, whether or not the removal went
    // through, so that what is journalled meanwhile falls inside it.
    beginJournalReport(document.FileName, tr("Supprimer le symbole"));
    const bool done = RemoveSymbole(document, edit.change(symbol));
    journal().Terminer();
    return done;
}

} // namespace quimbel
