/*
 * Deletes a mounted symbol and reports it in the journal. The handler turns the mouse button into
 * a `ListEntry` and asks for confirmation; `SupprimerSymbole` then does the removal inside one
 * edit, committed only if the removal went through.
 */
#include "cabinet_editor/tools/deleting/symbol_deletion.h"

#include "cabinet_editor/tools/deleting/delete_handlers.h"
#include "core/editor/tools/editing/deletion.h"
#include "core/editor/tools/editing/symbol_deletion.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/style/font.h"
#include "core/foundation/text/translate.h"
#include "core/model/cabinet/mounted_symbols.h"

namespace quimbel::mokran {

namespace {

QString titleOf(ListEntry entry)
{
    return entry == ListEntry::Deleted ? tr("Supprimer aussi de la liste du matériel importé")
                                       : tr("Supprimer le symbole");
}

} // namespace

void SupprimerSymbole(CabinetHost& host, const TSymbole& symbol, ListEntry entry)
{
    CabinetEdit edit(host, deletionOf(symbol));
    TArmoire& cabinet = edit.document();
    // Put together before the removal, since the journal still needs the name when the symbol may
    // be gone.
    const QString description = symbol.Nom() + " (" + symbol.Champ[2].Text + ')';
    beginJournalReport(cabinet.FileName, titleOf(entry));
    const bool done = RemoveSymbole(cabinet, edit.change(symbol), entry == ListEntry::Deleted);
    if (done) {
        journal().Texte(tr("Liste des symboles supprimés: "), clBlack, fsBold);
        journal().Texte(description);
    }
    // Reached whether or not the removal went through, so that the report begun above is closed in
    // both cases.
    journal().Terminer();
    if (done)
        edit.commit();
}

std::optional<Target> deleteMountedSymbol(const CabinetPick& pick)
{
    const SymbolHit symbol = pick.picker.ChercherSymbole();
    if (!symbol)
        return {};
    const MouseHelp help{tr("Supprimer le symbole"),
                         tr("Supprimer aussi de la liste du matériel importé"), tr("Fin")};
    // The button is looked at before the question, so that a button other than left or right does
    // not bring it up. The right one also deletes the list entry; the left one sends it back among
    // those to place.
    return Target{Cursor::SYMBOLE, help, [pick, symbol] {
                      const bool withEntry = pick.event.isRight();
                      if (!withEntry && !pick.event.isLeft())
                          return;
                      if (!ConfirmerSuppression(pick.host, deletionOf(*symbol)))
                          return;
                      SupprimerSymbole(pick.host, *symbol,
                                       withEntry ? ListEntry::Deleted : ListEntry::BackToPlace);
                  }};
}

} // namespace quimbel::mokran
