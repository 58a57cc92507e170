/*
 * Writes two checks of a document to the journal, for missing fonts and for objects outside their
 * folio. Each opens a report under the document's file name and closes it with Terminer, so what
 * is written between belongs to that report.
 */
#include "core/editor/dialogs/output/batch/batch_reports.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/checks/font_checks.h"
#include "core/model/document/checks/outside_folio.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"

namespace quimbel {

void reportMissingFonts(const FolioDocument& document)
{
    beginJournalReport(document.FileName,
                       tr("Contrôle du schéma") + ": " + tr("Chercher les polices absentes"));
    JournalDebutOperation(tr("Vérification de la présence des polices"));
    VerifierPolice(document, document.folios().SetFolioTous(), {.ShowFileName = true});
    JournalBilan();
    journal().Terminer(true);
}

void reportObjectsOutside(const FolioDocument& document)
{
    beginJournalReport(document.FileName, tr("Afficher les objets hors folio"));
    for (int folio = 0; folio < document.folioCount(); ++folio) {
        // Folios with nothing outside get no subtitle. The first line returned is left out of the
        // text: three lines give two under the subtitle.
        if (const QStringList lines = ObjetHorsFolio(document, folio); !lines.isEmpty()) {
            journal().SousTitre(TexteFolioPublic(document, folio), tr("Objets hors folio"));
            journal().Texte(lines.mid(1));
        }
    }
    journal().Terminer(true);
}

} // namespace quimbel
