/*
 * Collects the findings on a freshly loaded document in the shared journal, then tidies the
 * document itself. The journal is emptied and given its heading first, the file checks follow, and
 * it is totalled and closed before it may show itself.
 */
#include "project_printer/project/document_checks.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/checks/linked_files.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/schematic.h"
#include "core/model/schematic/schematic_operations.h"
#include "core/model/symbol/list/symbol_edits.h"

namespace quimbel::tessup {

void checkLoadedDocument(FolioDocument& document, TNatureFolio nature)
{
    const bool schematic = nature == TNatureFolio::nfSchema;
    const QString operation = schematic ? tr("Contrôle du schéma") : tr("Contrôle de l'armoire");
    journal().EffacerTout();
    journal().SetEnTete(schematic ? TSoft::ZV : TSoft::ZVP, document.FileName, operation);
    JournalDebutOperation(operation);
    VerifierFichierNewImageAP(document);
    VerifierFichierImage(document, {.ShowListe = false, .Avertissement = true, .Titre = true});
    VerifierFichierDxfDwgAP(document);
    // The cast is unchecked, so `nature` must tell the document's real type: nfSchema may come
    // only with a TSchema.
    if (schematic)
        VerifierStyleNum(static_cast<const TSchema&>(document));
    MasquerChampVide(document.ListS);
    JournalBilan();
    journal().Terminer(false);
    AfficherJournalSiPoints();
    if (schematic)
        ActualiserPositionRefCroise(document);
}

} // namespace quimbel::tessup
