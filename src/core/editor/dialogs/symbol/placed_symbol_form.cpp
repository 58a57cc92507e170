/*
 * Gives the shared symbol form its document side, through the host: folio choice, folio texts and
 * file name. The draft is a copy, so the placed symbol is found again by its index in ListS.
 */
#include "core/editor/dialogs/symbol/placed_symbol_form.h"

#include "core/editor/dialogs/folio/select_folios_dialog.h"
#include "core/model/document/folio_text.h"

namespace quimbel {

// The index is looked up by address, so `symbol` must be the document's own element.
PlacedSymbolForm::PlacedSymbolForm(EditorHost& host, FormDialog& dialog, const TSymbole& symbol)
    : SymbolForm(dialog, symbol), host(host), index(host.document().ListS.indexOf(&symbol))
{
}

bool PlacedSymbolForm::chooseFolios(TSetFolio& folios) const
{
    TDlg115ZV chooser(&dialog, host, {folios, TInfoDlg115::m115_NbSymb});
    if (!chooser.run())
        return false;
    folios = chooser.SetFolio();
    return true;
}

QString PlacedSymbolForm::folioSetText(const TSetFolio& folios) const
{
    return TexteSetFolio(document(), folios, FolioSetText::Short);
}

QString PlacedSymbolForm::documentFile() const
{
    return document().FileName;
}

} // namespace quimbel
