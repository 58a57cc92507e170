/*
 * Gives the dialog's pages the cabinet and its active folio, asked of the host at each call rather
 * than stored, and words a folio's scale for messages.
 */
#include "cabinet_editor/dialogs/symbol/cabinet_symbol_form.h"

#include "core/foundation/text/number_text.h"

namespace quimbel::mokran {

// `original` is bound to the caller's symbol, not to a copy, so that symbol must outlive the form.
CabinetSymbolForm::CabinetSymbolForm(CabinetHost& host, FormDialog& dialog, const TSymbole& symbol)
    : PlacedSymbolForm(host, dialog, symbol), cabinetHost(host), original(symbol)
{
}

const TArmoire& CabinetSymbolForm::cabinet() const
{
    return cabinetHost.document();
}

const TFolioMK& CabinetSymbolForm::activeFolio() const
{
    return cabinet().folioMK(cabinet().activeFolio());
}

QString scaleText(const TEchelle& scale)
{
    QString text = " : " + ReelEnTexte(2, scale.Facteur);
    if (!scale.Commentaire.isEmpty())
        text += ", " + scale.Commentaire;
    return text + ".";
}

} // namespace quimbel::mokran
