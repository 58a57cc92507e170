/*
 * Compares a document's folios with the project's lists by nature and index, and words the outcome
 * for the user. Folios are added first and stale entries dropped afterwards, both noted in one
 * report that the message is then built from. With three folios in the document and entries 0, 1
 * and 4 in the lists, folio 2 is added and entry 4 removed.
 */
#include "project_printer/project/document_reread.h"

#include "core/foundation/text/translate.h"
#include "core/model/document/folio_document.h"

#include <QSet>

namespace quimbel::tessup {
namespace {

/// Removes, from the end, the entries of that nature whose index the document lacks.
void dropMissing(TListFolioFusion& list, TNatureFolio nature, int folioCount, QStringList& removed)
{
    // Going backwards, a removal shifts only entries already visited. The removed lines are
    // therefore noted last to first.
    for (int place = list.size() - 1; place >= 0; --place) {
        const TFolioFusion& entry = list[place];
        if (entry.Folio.Nature == nature && (entry.Index < 0 || entry.Index >= folioCount))
            removed << list.take(place)->TexteInfo(1);
    }
}

} // namespace

RereadReport reconcileDocument(TFusion& project, const FolioDocument& document, TNatureFolio nature)
{
    RereadReport report;
    TListFolioFusion& side = project.sideList(nature);
    const int folioCount = document.folioCount();
    for (int index = 0; index < folioCount; ++index) {
        // Both lists are asked, since a folio already moved to the merged order must not come back
        // as a second entry.
        if (project.LFusion.FolioPresent(nature, index) || side.FolioPresent(nature, index))
            continue;
        const TFolio& folio = document.folio(index);
        side.AddNewFolioFusion({&folio, nature, folio.TexteInfo(side.CompositionNomFolio)}, index);
        report.added << side[side.size() - 1].TexteInfo(1);
    }
    dropMissing(side, nature, folioCount, report.removed);
    dropMissing(project.LFusion, nature, folioCount, report.removed);
    return report;
}

QString rereadMessage(const RereadReport& report, TNatureFolio nature)
{
    const QString head = nature == TNatureFolio::nfSchema
                             ? tr("Actualisation du schéma KVS: \r")
                             : tr("Actualisation de l'armoire MKVU: \r");
    if (report.empty())
        return head + tr("\rAucun folio ajouté ou supprimé");
    QString text = head;
    if (!report.added.empty()) {
        text += tr("\rFolio(s) ajouté(s): \r");
        for (const QString& line : report.added)
            text += line + '\r';
    }
    if (!report.removed.empty()) {
        text += tr("\rFolio(s) supprimé(s): \r");
        for (const QString& line : report.removed)
            text += line + '\r';
    }
    return text;
}

} // namespace quimbel::tessup
