#include "core/editor/dialogs/table/table_database_export.h"

#include "core/formats/database/connection_string.h"
#include "core/formats/database/database.h"
#include "core/foundation/error.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"
#include "core/model/table/database_export.h"
#include "core/model/table/exchange/report_from_table.h"
#include "core/model/table/string_table.h"
#include "core/model/table/table.h"
#include "core/model/table/table_options.h"
#include "core/widgets/dialog/file_chooser.h"

#include <QFileInfo>

namespace quimbel {

namespace {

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
    if (changes.isEmpty())
        return;
    AfficherMessage(tr("Contrôle des règles d'exportation MDB / SQL: \r\rUn titre de colonne a été "
                       "modifié, car ne respectant pas\rla syntaxe SQL.\r\rExemple d'erreur de "
                       "syntaxe SQL: \r-Le titre est un nombre,\r-Le titre commence par un "
                       "chiffre,\r-Le titre est vide,\r-Présence de caractères interdit.\r") +
                        '\r' + tr("Titres de colonne modifiés: \r") + changes.join('\r'),
                    MessageKind::Information);
}

/// Access files are read, never written, here: a new base is an SQLite file.
std::unique_ptr<Database> chosenDatabase(QWidget* parent, const QString& documentFile)
{
    const auto path =
        chooseFileToSave(parent, {.title = tr("Exporter ( MDB )"),
                                  .filter = tr("Base de données SQLite") + "|*.sqlite;*.db|" +
                                            tr("Base de données Access") + "|*.mdb;*.accdb",
                                  .folder = folderOf(documentFile),
                                  .defaultSuffix = "sqlite"});
    if (!path)
        return {};
    const QString suffix = QFileInfo(*path).suffix().toLower();
    if (suffix == "mdb" || suffix == "accdb") {
        AfficherMessage(tr("Une base Access ( %1 ) ne peut qu'être lue.\rChoisir une base SQLite, "
                           "ou en créer une en lui donnant un nouveau nom.")
                            .arg(QFileInfo(*path).fileName()));
        return {};
    }
    return QFileInfo::exists(*path) ? openDatabase(fileConnectionString(*path))
                                    : createDatabase(*path);
}

} // namespace

void exportTableToDatabase(QWidget* parent, const TTableau& table, const QString& documentFile,
                           bool titlesInFirstRow)
{
    if (tooWide(table))
        return;
    TTabString report;
    const QStringList renamed = DupliquerDansTabString(table, report,
                                                       {.numberedTitles = !titlesInFirstRow,
                                                        .isFirstTable = true,
                                                        .dropFirstRow = titlesInFirstRow});
    reportRenamedTitles(renamed);
    const std::unique_ptr<Database> base = chosenDatabase(parent, documentFile);
    if (!base)
        return;
    const QString name = report.Titre.isEmpty() ? tr("Tableau") : report.Titre;
    beginJournalReport(documentFile, tr("Exporter ( MDB )"));
    journal().Titre(tr("Exportation du tableau") + ": " + name);
    const bool complete = SQL_Exporter(report, *base, name, false);
    endJournalReport();
    AfficherMessage(complete ? tr("Exportation terminée.")
                             : tr("Exportation incomplète.") + "\r\r" +
                                   tr("Consulter le Journal pour plus de détails."),
                    complete ? MessageKind::Information : MessageKind::Warning);
}

} // namespace quimbel
