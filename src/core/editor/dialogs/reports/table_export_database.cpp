/*
 * Exports tables of a document into database tables, either one by one or merged into a single
 * one. ExporterTableauxBase() is the way in: a merge is handed to a dialog, otherwise checkNames()
 * settles the table names and DatabaseWriter writes the tables in turn. baseOf() decides for each
 * table whether to ask for a base or to go on with the last connection, which is how several
 * tables end up in one new file. The first failure or cancellation ends the run, and tables
 * already written stay.
 */
#include "core/editor/dialogs/reports/table_export_database.h"

#include "core/editor/dialogs/product/data_link_dialog.h"
#include "core/editor/dialogs/reports/database_export_dialog.h"
#include "core/editor/dialogs/reports/new_base_file.h"
#include "core/editor/host/editor_host.h"
#include "core/formats/database/column_names.h"
#include "core/formats/database/connection_string.h"
#include "core/formats/database/database.h"
#include "core/foundation/error.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/object_text.h"
#include "core/model/document/reports/database_table_names.h"
#include "core/model/table/database_export.h"
#include "core/model/table/exchange/report_from_table.h"
#include "core/model/table/string_table.h"
#include "core/widgets/dialog/file_chooser.h"

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>

namespace quimbel {
namespace {

// Both failed and abandoned stop the export; they differ in the reason that reportFailure() puts
// in the journal.
enum class Written { ok, failed, abandoned };

QString tableTitle(const TTableau& table)
{
    return table.Titre.Text.Text[0];
}

// Writes one report at a time into a base. It keeps references to the caller's host, options and
// memo, so it must not outlive them, and it updates the options' folder as it goes.
class DatabaseWriter {
public:
    DatabaseWriter(QWidget* parent, const EditorHost& host, DatabaseExport& options,
                   QPlainTextEdit& memo)
        : parent_(parent), host_(host), options_(options), memo_(memo)
    {
    }

    // Finds the connection for the kind of base asked for, fills the table, then, for a new file
    // only, puts the finished file in its place. The suffix is used only to propose a file name.
    Written write(const TTabString& report, const QString& name, DatabaseExport::Base base,
                  const QString& suffix)
    {
        // Holds a value only for a new file; the steps after fill() test it to know whether there
        // is a file to replace or discard.
        std::optional<NewBaseFile> file;
        QString connection;
        if (base == DatabaseExport::Base::newFile) {
            file = newFile(suffix);
            if (!file)
                return abandon();
            // The table is first written to the partial file; the chosen path gets its file only
            // at replace(), once filling has succeeded.
            connection = fileConnectionString(file->partial());
        } else if (base == DatabaseExport::Base::existing) {
            DataLinkDialog dialog(parent_, {});
            // Closing the dialog without a connection string counts as a cancellation, the same as
            // refusing it.
            if (!dialog.run() || dialog.connectionString().isEmpty())
                return abandon();
            connection = dialog.connectionString();
        } else {
            connection = lastExportConnection();
            // Having no earlier connection is a failure and not a cancellation: the user was asked
            // nothing.
            if (connection.isEmpty()) {
                JournalAvertissement(true, {tr("Base de données du dernier export non trouvée")});
                return Written::failed;
            }
        }
        // Passwords are masked once, before the text reaches both the memo and the journal; the
        // connection itself keeps them.
        const QString shown = tr("Chaîne de connexion: ") + maskPasswords(connection);
        memo_.setPlainText(shown);
        journal().Texte(shown);
        // A file that was just created cannot hold a table of that name, so the search for one is
        // skipped.
        const Written written =
            fill(report, name, connection, base != DatabaseExport::Base::newFile);
        if (!file)
            return written;
        if (written != Written::ok) {
            file->discard();
            return written;
        }
        try {
            // The base is already closed here: fill() owns it and releases it on return, so the
            // partial file is no longer held open by this export.
            file->replace();
        } catch (const Error& error) {
            file->discard();
            JournalErreurFatale(true, {tr("Erreur lors de l'exportation"), error.message()});
            return Written::failed;
        }
        // Remembers the final path, not the partial one, and only after the replacement succeeded.
        // The next table of the same run may be sent to this connection by baseOf().
        rememberExportConnection(fileConnectionString(file->path));
        journal().Texte_ActionSurFichier(tr("Fichier MDB créé avec succès: "), file->path);
        return Written::ok;
    }

private:
    // Journals the cancellation and gives the matching result, so that callers can return it
    // directly.
    Written abandon() const
    {
        JournalAbandon();
        JournalAvertissement(true, {tr("Abandon par l'utilisateur")});
        return Written::abandoned;
    }

    // No value means that the user cancelled the chooser. A failed creation still returns the
    // file, so that case goes on to fill().
    std::optional<NewBaseFile> newFile(const QString& suffix)
    {
        const FolioDocument& document = host_.document();
        // Only the last extension is dropped: a document "plan.v2.abc" with the suffix "Tableaux"
        // is proposed as "plan.v2 (Tableaux).sqlite".
        const QString name =
            QFileInfo(document.FileName).completeBaseName() + " (" + suffix + ").sqlite";
        const std::optional<QString> path =
            chooseFileToSave(parent_, {.filter = tr("Base de données SQLite|*.sqlite"),
                                       .folder = options_.folder,
                                       .fileName = name,
                                       .defaultSuffix = "sqlite"});
        if (!path)
            return std::nullopt;
        // Written to the caller's options, so the chooser for the next file opens in the folder
        // just used.
        options_.folder = QFileInfo(*path).absolutePath();
        const NewBaseFile file{*path};
        journal().Texte(tr("Création du fichier MDB: ") + *path, clBlack, fsBold);
        try {
            file.create();
        } catch (const Error& error) {
            JournalErreurFatale(true, {tr("Echec à la création du fichier MDB"), error.message()});
            AfficherMessage(error.message(), MessageKind::Error);
            return file; // Opening it fails next, and says so.
        }
        return file;
    }

    // Opens the base, makes room for the table if one may exist, then creates and fills it. The
    // base lives only as long as this call, so each table opens its own connection.
    Written fill(const TTabString& report, const QString& name, const QString& connection,
                 bool mayHoldTable)
    {
        std::unique_ptr<Database> base;
        try {
            base = openDatabase(connection);
        } catch (const Error&) {
            JournalErreurFatale(true, {tr("Erreur de connexion à la base de données"),
                                       tr("Chaîne de connexion: "), maskPasswords(connection)});
            return Written::failed;
        }
        if (mayHoldTable) {
            // A result other than ok, failed or abandoned, is passed on unchanged and nothing is
            // exported.
            if (const Written room = makeRoom(*base, name); room != Written::ok)
                return room;
        }
        // The exporter reports failure through its return value here, unlike opening and dropping,
        // whose errors are caught as exceptions.
        if (!SQL_Exporter(report, *base, name, options_.primaryKey)) {
            JournalErreurFatale(true, {tr("Erreur lors de l'exportation")});
            return Written::failed;
        }
        journal().Texte(name + ": " + tr("Table créée et remplie avec succès"));
        return Written::ok;
    }

    // Makes sure that no table of that name stands in the way. Returns ok when none exists or when
    // the old one was dropped.
    Written makeRoom(Database& base, const QString& name) const
    {
        const std::optional<QString> existing = base.findTable(name);
        if (!existing)
            return Written::ok;
        const QString exists = name + ": " + tr("Cette table existe déjà");
        journal().Texte(exists, clBlack, fsBold);
        // Three policies meet here: overwrite goes on without a question, ask lets the user
        // decide, and the remaining one tells the user that the export is cancelled.
        bool overwrite = options_.existing == DatabaseExport::ExistingTable::overwrite;
        if (options_.existing == DatabaseExport::ExistingTable::ask) {
            overwrite =
                confirm(exists + ".\r\r" + tr("Poursuivre, en écrasant cette table") + " ?");
        } else if (!overwrite) {
            AfficherMessage(exists + ".\r" + tr("L'exportation est annulée") + ".",
                            MessageKind::Information);
        }
        // A refusal by the user and a policy against overwriting end alike, as an abandoned
        // export.
        if (!overwrite) {
            JournalAvertissement(true, {name, tr("Cette table existe déjà")});
            return abandon();
        }
        try {
            // Drops the table under the name that the base returned, not the one that was asked
            // for.
            base.dropTable(*existing);
        } catch (const Error& error) {
            JournalAvertissement(true, {name, tr("Echec lors de la suppression de la table")});
            return Written::failed;
        }
        journal().Texte(name + ": " + tr("Table supprimée avec succès"));
        return Written::ok;
    }

    QWidget* parent_;
    const EditorHost& host_;
    DatabaseExport& options_;
    QPlainTextEdit& memo_;
};

/// False when the user refuses the names proposed.
bool checkNames(const FolioDocument& document, const std::vector<const TTableau*>& tables,
                QStringList& names)
{
    journal().SousTitre(tr("Vérification de l'utilisation d'un mot clé SQL"));
    const QString path = reservedSqlWordsPath();
    // A missing word file does not stop the export: it is journalled as a warning, and the names
    // are still checked with whatever reservedSqlWords() returns.
    if (QFile::exists(path)) {
        journal().Texte(tr("Lecture du fichier des mots clés SQL: OK") + " ( " + path + " )");
    } else {
        journal().Texte(tr("Absence du fichier des mots clés SQL: ") + path + ": ");
        JournalAvertissement(true, {tr("Absence du fichier des mots clés SQL"), path,
                                    tr("Impossible de vérifier l'utilisation d'un mot clé SQL")});
    }
    journal().LigneVide();

    // Titles are gathered in the order of the tables, which the rest relies on: problem.table
    // indexes the tables below, and the caller pairs names[index] with tables[index].
    QStringList titles;
    for (const TTableau* table : tables)
        titles << tableTitle(*table);
    const TableNames checked = NomsDeTables(titles, reservedSqlWords());
    // The proposed names are handed out before the question is asked; on a refusal the caller
    // stops and does not use them.
    names = checked.names;
    journal().SousTitre(tr("Vérification des noms des tableaux"));
    if (checked.problems.empty()) {
        journal().Texte(tr("Tous les noms des tableaux sont corrects."));
        return true;
    }
    // The same lines serve the journal and the question, each giving the table, what is wrong with
    // its title and the name proposed.
    QStringList problems;
    for (const TableNameProblem& problem : checked.problems) {
        problems << TexteInfo_Tableau(document, *tables[problem.table], 2) + ": " +
                        problem.problem + ": " + tr("Nom proposé") + ": " + problem.name;
    }
    journal().Texte({tr("Certains noms de tableaux ne peuvent servir"),
                     tr("comme noms de table, dans la base de données")});
    journal().Texte(tr("Liste des tableaux concernés et noms de table proposés: "), clBlack,
                    fsBold);
    journal().Texte(problems);
    return confirm(tr("Certains noms de tableaux ne peuvent servir\rcomme noms de table, dans la "
                      "base de données.\r\rListe des tableaux concernés et noms de table "
                      "proposés: \r") +
                       problems.join(u'\r') + "\r\r\r" + tr("Poursuivre  ?"),
                   MessageKind::Warning);
}

// Chooses the base for the table at that index. For three tables and a new file, the result is
// newFile, last, last, or newFile three times with filePerTable; for an existing base it is
// existing, last, last, so the user picks it once.
DatabaseExport::Base baseOf(const DatabaseExport& options, int index)
{
    switch (options.base) {
    case DatabaseExport::Base::newFile:
        return index == 0 || options.filePerTable ? DatabaseExport::Base::newFile
                                                  : DatabaseExport::Base::last;
    case DatabaseExport::Base::existing:
        return index == 0 ? DatabaseExport::Base::existing : DatabaseExport::Base::last;
    case DatabaseExport::Base::last:
        break;
    }
    return DatabaseExport::Base::last;
}

// Always returns false, so that the caller can journal the failure and leave in one statement.
bool reportFailure(const QString& what, Written written)
{
    journal().Texte(what + "." + tr("Erreur lors de l'exportation du tableau"), clBlack, fsBold);
    journal().Texte(written == Written::abandoned
                        ? tr("( Abandon par l'utilisateur )")
                        : tr("( Erreur de connexion à la base de données )"),
                    clBlack, fsBold);
    return false;
}

// Appends every table to one report and lets the dialog export it. The list must not be empty,
// since the first table gives the title; the caller only comes here with two or more.
bool exportMerged(QWidget* parent, const EditorHost& host,
                  const std::vector<const TTableau*>& tables, DatabaseExport& options)
{
    TTabString report;
    for (int index = 0; index < int(tables.size()); ++index) {
        // The same report is passed each time, so the rows accumulate; isFirstTable tells the
        // table that starts it from those that continue it.
        DupliquerDansTabString(*tables[index], report,
                               {.numberedTitles = options.numberedTitles,
                                .isFirstTable = index == 0,
                                .dropFirstRow = options.dropFirstRow});
    }
    // The title doubles as table name and file suffix, so spaces become underscores: "Liste des
    // bornes" gives "Liste_des_bornes".
    report.Titre = QString(tableTitle(*tables.front())).replace(u' ', u'_');
    // Indexed by the numeric value of options.base, so the entries must stay in the order of the
    // DatabaseExport::Base enumerators.
    const TModeConnectionMDB modes[] = {TModeConnectionMDB::mNewMDB, TModeConnectionMDB::mSelectMDB,
                                        TModeConnectionMDB::mLastMDB};
    TDlg156 dialog(parent, host, report,
                   {.Mode = modes[int(options.base)],
                    .NomTable = report.Titre,
                    .SuffixeFichierMDB = report.Titre,
                    .PrimaryKey = options.primaryKey});
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

bool ExporterTableauxBase(QWidget* parent, const EditorHost& host,
                          const std::vector<const TTableau*>& tables, DatabaseExport& options,
                          QPlainTextEdit& memo)
{
    // A merge of a single table takes the ordinary path. A real merge leaves here, before
    // checkNames(), and does not use the memo.
    if (options.merge && tables.size() > 1)
        return exportMerged(parent, host, tables, options);
    const FolioDocument& document = host.document();
    QStringList names;
    // Refusing the proposed names ends the export before a base is opened or a file created.
    if (!checkNames(document, tables, names))
        return false;
    journal().Titre(tr("Exportation des tableaux sélectionnés ( %1 )").arg(tables.size()));
    // One writer serves the whole run, with the same options and memo for each table.
    DatabaseWriter writer(parent, host, options, memo);
    for (int index = 0; index < int(tables.size()); ++index) {
        const TTableau& table = *tables[index];
        journal().SousTitre(tr("Exportation du tableau %1: ").arg(index) +
                                TexteInfo_Tableau(document, table, 3),
                            TexteInfo_Tableau(document, table, 4));
        TTabString report;
        // Each table starts from an empty report. Column titles that had to be changed come back
        // as a list; they are only journalled, without a question.
        const QStringList changed = DupliquerDansTabString(
            table, report,
            {.numberedTitles = options.numberedTitles, .dropFirstRow = options.dropFirstRow});
        if (!changed.isEmpty()) {
            JournalAvertissement(true,
                                 {tr("Un titre de colonne a été modifié, car ne respectant pas"),
                                  tr("la syntaxe SQL"),
                                  tr("Titre = nombre, 1ère lettre = chiffre, Titre vide..."),
                                  tr("Exemple d'erreur de syntaxe SQL")});
            journal().Texte(tr("Titres de colonne modifiés: "), clBlack, fsBold);
            journal().Texte(changed);
        }
        // With one file per table, the table's title goes into the proposed file name to tell the
        // files apart; a shared file gets a general suffix instead.
        const bool own = options.base == DatabaseExport::Base::newFile && options.filePerTable;
        const QString suffix = own ? tableTitle(table) : tr("Tableaux");
        const QString what = TexteInfo_Tableau(document, table, 2);
        const Written written = writer.write(report, names[index], baseOf(options, index), suffix);
        // Stops at the first table that does not succeed, since the following ones may depend on
        // the connection it should have left.
        if (written != Written::ok)
            return reportFailure(what, written);
        journal().Texte(what + ": " + tr("Tableau exporté avec succès"), clBlack, fsBold);
        journal().Texte(tr("Table correspondante dans la base: ") + names[index], clBlack, fsBold);
        journal().LigneVide();
    }
    return true;
}

} // namespace quimbel
