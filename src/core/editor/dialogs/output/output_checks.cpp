/*
 * Runs the checks that come before output: settling the objects outside the folios may change the
 * document or stop everything, while the font check only informs.
 */
#include "core/editor/dialogs/output/output_checks.h"

#include "core/editor/host/editor_host.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/checks/font_checks.h"
#include "core/model/document/checks/outside_folio.h"

namespace quimbel {

bool settleObjectsOutside(EditorHost& host, const TSetFolio& folios)
{
    Edit edit(host, tr("Supprimer les objets hors folio"));
    const OutsideChoice choice = ObjetHorsFolio(edit.document(), folios, {});
    // Comes before the choice is looked at, so whatever was changed is committed even if the
    // answer is then false.
    edit.commitIfChanged();
    return choice != OutsideChoice::Cancelled;
}

bool checkBeforePrinting(EditorHost& host, const TSetFolio& folios, const QString& consequence)
{
    if (!settleObjectsOutside(host, folios))
        return false;
    const QString reminder = tr("\r\rRappel: Pour remplacer les polices absentes:\r"
                                "Menu Optimisation / Modifier & Exporter %1 / Police.")
                                 .arg(host.document().words().the);
    // Nothing is read back from this check: once the objects are settled, missing fonts do not
    // change the answer.
    VerifierPolice(
        host.document(), folios,
        {.EffacerJournal = true, .ShowMessage = true, .InfoSup = consequence + reminder});
    return true;
}

} // namespace quimbel
