/*
 * Sets one visibility flag on the active folio's symbols, as a single undo step per call. The
 * field number indexes Champ directly, so it must be valid there.
 */
#include "core/editor/tools/symbol/text_visibility.h"

#include "core/editor/host/editor_host.h"

namespace quimbel {

void MenuModifierChamp(EditorHost& host, int field, bool visible)
{
    Edit edit(host, visible ? tr("Afficher les champs") : tr("Masquer les champs"));
    for (TSymbole* symbol : edit.document().ListS.onFolio(host.activeFolio()))
        symbol->Champ[field].Visible = visible;
    // Leaves no undo step when the symbols already had that setting.
    edit.commitIfChanged();
}

void MenuModifierNumeroBroche(EditorHost& host, bool visible)
{
    Edit edit(host,
              visible ? tr("Afficher les numéros de broche") : tr("Masquer les numéros de broche"));
    for (TSymbole* symbol : edit.document().ListS.onFolio(host.activeFolio()))
        symbol->Divers.AfficherNumeroBroche = visible;
    edit.commitIfChanged();
}

} // namespace quimbel
