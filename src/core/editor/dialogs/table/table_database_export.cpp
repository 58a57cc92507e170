/*
 * Copies a table into a report and opens the database export dialog on it. The width check comes
 * first and can end the export with a message. Copying may change column titles, and the user is
 * told which ones before the dialog opens. The source table is only read.
 */
#include "core/editor/dialogs/table/table_database_export.h"

#include "core/editor/dialogs/reports/database_export_dialog.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"
#include "core/model/table/exchange/report_from_table.h"
#include "core/model/table/string_table.h"
#include "core/model/table/table.h"
#include "core/model/table/table_options.h"

namespace quimbel {

namespace {

// A table with exactly maxReportColumns columns passes; one more shows the message and returns
// true, which makes the caller stop.
bool tooWide(const TTableau& table)
{
    if (table.Colonne.Nombre <= maxReportColumns)
        return false;
    AfficherMessage(
        tr("Contrôle des règles d'exportation MDB / SQL,\rUne erreur est présente: "
           "\r\rCe tableau comporte trop de colonnes.") +
        '\r' + tr("( %1 colonnes maximum autorisées pour l'exportation )").arg(maxReportColumns));
    return true;
}

void reportRenamedTitles(const QStringList& changes)
{
    // An empty list means that the copy kept the titles as they were, so no message appears.
    if (changes.isEmpty())
        return;
    AfficherMessage(tr("Contrôle des règles d'exportation MDB / SQL: \r\rUn titre de colonne a été "
                       "modifié, car ne respectant pas\rla syntaxe SQL.\r\rExemple d'erreur de "
                       "syntaxe SQL: \r-Le titre est un nombre,\r-Le titre commence par un "
                       "chiffre,\r-Le titre est vide,\r-Présence de caractères interdit.\r") +
                        '\r' + tr("Titres de colonne modifiés: \r") + changes.join('\r'),
                    MessageKind::Information);
}

} // namespace

void exportTableToDatabase(QWidget* parent, const EditorHost& host, const TTableau& table,
                           bool titlesInFirstRow)
{
    if (tooWide(table))
        return;
    TTabString report;
    // The options go together: when the first row gives the titles, it is dropped from the data
    // and the columns are not numbered.
    const QStringList renamed = DupliquerDansTabString(table, report,
                                                       {.numberedTitles = !titlesInFirstRow,
                                                        .isFirstTable = true,
                                                        .dropFirstRow = titlesInFirstRow});
    reportRenamedTitles(renamed);
    // exec() blocks until the dialog closes, so the local report outlives its use there.
    TDlg156(parent, host, report,
            {.NomTable = report.Titre, .SuffixeFichierMDB = table.Titre.Text.Text[0]})
        .exec();
}

} // namespace quimbel
