/*
 * Opens the shared page-setup and text dialogs on a document of the project. Both commands supply
 * a refusal text and the dialog to run, and onDocument does the rest: it checks the document,
 * wraps it in a DocumentHost for the length of the call and brings the project up to date if
 * something changed.
 */
#include "core/editor/dialogs/folio/page/page_setup_dialog.h"
#include "core/editor/dialogs/text_list/text_list_dialog.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"
#include "project_printer/preview/folio_hint.h"
#include "project_printer/window/document_host.h"
#include "project_printer/window/main_window.h"

namespace quimbel::tessup {

using enum TNatureFolio;

void TChild::onDocument(TNatureFolio nature, const QString& refusal,
                        const std::function<void(EditorHost&)>& run)
{
    FolioDocument* document = state_.open().of(nature);
    // A document in memory is not enough; LectureOK must be set as well.
    if (!document || !state_.Fusion.fichier(nature).LectureOK) {
        AfficherMessage(refusal);
        return;
    }
    DocumentTab& tab = nature == nfSchema ? *schematic_ : *cabinet_;
    DocumentHost host(this, *document, nature == nfSchema ? schematicKind() : cabinetKind(),
                      tab.activeFolio());
    // Set by the first reported change and not taken back, so the work below is done once, after
    // the dialog, however many edits were made.
    bool changed = false;
    host.onChange([&changed] { changed = true; });
    run(host);
    if (!changed)
        return;
    // Marks the document, not the project file, as changed; the relink comes before the redraw so
    // that the drawing sees the new state.
    state_.Fusion.fichier(nature).FichierSale = true;
    state_.relink();
    redrawAll();
}

void TChild::MiseEnPage(TNatureFolio nature)
{
    const QString refusal =
        nature == nfSchema
            ? tr("Action impossible: \r\rIl faut d'abord sélectionner un schéma ( Onglet Schéma "
                 "KVS ).")
            : tr("Action impossible: \r\rIl faut d'abord sélectionner une armoire ( Onglet "
                 "Armoire MKVU ).");
    onDocument(nature, refusal, [](EditorHost& host) { TDlg104ZV(host).exec(); });
}

void TChild::EditerTextes(TNatureFolio nature)
{
    const QString refusal =
        nature == nfSchema
            ? tr("Action impossible: \rIl faut d'abord sélectionner un schéma ( Onglet Schéma "
                 "KVS ).")
            : tr("Action impossible: \rIl faut d'abord sélectionner une armoire ( Onglet "
                 "Armoire MKVU ).");
    onDocument(nature, refusal, [](EditorHost& host) { MenuEditerTexte(host); });
}

} // namespace quimbel::tessup
