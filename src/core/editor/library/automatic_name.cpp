/*
 * Gives a symbol its name before it is placed, either by counting on from the window's last
 * terminal or by composing one from the document.
 */
#include "core/editor/library/automatic_name.h"

#include "core/editor/host/editor_host.h"
#include "core/foundation/options/editor_options.h"
#include "core/model/symbol/list/new_symbol_name.h"
#include "core/model/symbol/operations/names.h"

namespace quimbel {

void NomAutomatique(EditorHost& host, TSymbole& symbol)
{
    const TOptionCNom& naming = host.options().CNom;
    if (symbol.IsBorne() && naming.IncSiBorne) {
        QString& last = host.extension<LastTerminal>().Old_NameBorne;
        // The last name must go in before RenommerBorne counts on from it; the result is then
        // stored for the next terminal.
        symbol.Champ[1].Text = last;
        RenommerBorne(symbol, TTypeIncrement::tiRien, TTypeIncrement::tiInc);
        last = symbol.Nom();
    } else if (!symbol.IsAlim() && !symbol.Divers.Designator.isEmpty()) {
        symbol.Champ[1].Text = ComposerNomSymbole(host.document(), symbol, naming);
    }
}

} // namespace quimbel
