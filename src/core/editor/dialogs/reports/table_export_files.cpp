/*
 * Writes tables to spreadsheet or CSV files: merged into one table, gathered as sheets of one
 * workbook, or each in its own file. ExporterTableauxTableur() creates one WorkbookWriter per run
 * and passes it to exportMerged() or exportApart(), which ask it for paths before writing. The
 * writer refers to the caller's options, so a folder picked by the user serves the later files of
 * the run and is seen by the caller afterwards. An error or an abandon ends the run with false,
 * and files already written stay on disk.
 */
#include "core/editor/dialogs/reports/table_export_files.h"

#include "core/formats/workbook/workbook_file.h"
#include "core/foundation/error.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/object_text.h"
#include "core/model/table/exchange/sheet_cells.h"
#include "core/model/table/exchange/table_export.h"
#include "core/widgets/dialog/file_chooser.h"

#include <QDir>
#include <QFileInfo>

namespace quimbel {
namespace {

struct FormatFile {
    const char* extension;
    const char* filter;
};

// Indexed by the value of TFormatTableur, so the rows must follow the order of the enum. Both CSV
// formats share an extension and a filter; they differ in how writeAlone() writes them.
const FormatFile formatFiles[] = {
    {".xls", "Fichier Excel 97, 2000, XP XLS|*.xls"}, {".xlsx", "Fichier Excel 2007 XLSX|*.xlsx"},
    {".ods", "Fichier Open Office Calc ODS|*.ods"},   {".csv", "Fichier tableur (CSV) CSV|*.csv"},
    {".csv", "Fichier tableur (CSV) CSV|*.csv"},
};

const FormatFile& formatFile(TFormatTableur format)
{
    return formatFiles[int(format)];
}

// Nothing makes titles unique, hence the numbering of duplicates in exportApart().
QString sheetTitle(const TTableau& table)
{
    return table.Titre.Text.Text[0];
}

/// "schéma (suffix)" with the format's extension in place of what follows its last dot.
QString proposedName(const FolioDocument& document, const QString& suffix, TFormatTableur format)
{
    // For "plan.xyz", the suffix "Moteurs" and XLSX, this builds "plan (Moteurs)", finds no dot to
    // cut at and ends as "plan (Moteurs).xlsx".
    QString name = QFileInfo(document.FileName).completeBaseName() + " (" + suffix + ")";
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    return name + formatFile(format).extension;
}

// Uses the same wording as the rows of the dialog's list, so a journal line can be matched with
// the table the user checked.
QString describe(const FolioDocument& document, const TTableau& table)
{
    return TexteFolio(document, table.Folio, TCodeFormatFolio::f_space) + " ( " +
           TexteNomFolio(document, table.Folio) + " ) : " + TexteInfo_Tableau(document, table, 1);
}

/// One export run: where each file goes and what is being gathered.
class WorkbookWriter {
public:
    // Keeps references, so the document and the options must outlive the writer.
    WorkbookWriter(QWidget* parent, const FolioDocument& document, SpreadsheetExport& options)
        : parent_(parent), document_(document), options_(options)
    {
    }

    /// Nothing when the user gives up.
    std::optional<QString> path(const QString& suffix, bool askAnyway)
    {
        const QString name = proposedName(document_, suffix, options_.format);
        const QString inFolder = QDir(options_.folder).filePath(name);
        // Skips the question only if no file of that name is there; a name already taken opens the
        // chooser, so the user decides before anything is overwritten.
        if (!askAnyway && !QFile::exists(inFolder))
            return inFolder;
        // The table stores extensions with their dot, which mid(1) removes for the default suffix:
        // ".ods" becomes "ods".
        const std::optional<QString> chosen = chooseFileToSave(
            parent_, {.filter = tr(formatFile(options_.format).filter),
                      .folder = options_.folder,
                      .fileName = name,
                      .defaultSuffix = QString(formatFile(options_.format).extension).mid(1)});
        if (!chosen) {
            JournalAbandon();
            JournalAvertissement(true, {tr("Abandon par l'utilisateur")});
            return std::nullopt;
        }
        // Makes the picked folder the starting point for the next file and hands it back to the
        // caller, which saves it.
        options_.folder = QFileInfo(*chosen).absolutePath();
        return chosen;
    }

    TOptionOExport sheetOptions() const
    {
        return {.AvecTitre = options_.withTitle,
                .AvecTitreColonne = true,
                .ForcerFormatTexte = options_.textCells};
    }

    void addSheet(Workbook& workbook, const TTableau& table, const QString& sheet) const
    {
        ExporterOExport(table, workbook, sheetOptions(), options_.keepFormat, options_.chainLines,
                        sheet);
    }

    /// A file of its own for one table.
    void writeAlone(const TTableau& table, const QString& sheet, const QString& path) const
    {
        // This format bypasses the workbook, so the sheet name, keepFormat and textCells play no
        // part in it.
        if (options_.format == TFormatTableur::csvPointVirgule) {
            ExporterCSV(table, path, options_.withTitle, options_.chainLines);
            return;
        }
        Workbook workbook;
        addSheet(workbook, table, sheet);
        // No format is passed along: the path, through its extension, is the one argument here
        // that reflects it.
        writeWorkbook(std::move(workbook), path);
    }

    static void journalFile(const QString& path)
    {
        journal().Titre(tr("Création du fichier tableau"), path);
        journal().Texte_ActionSurFichier(tr("Fichier: "), path);
    }

private:
    QWidget* parent_;
    const FolioDocument& document_;
    SpreadsheetExport& options_;
};

// Returns false so that callers can report and leave in one statement.
bool failed(const QString& what, const Error& error)
{
    journal().Texte(what + "." + tr("Erreur lors de l'exportation du tableau"), clBlack, fsBold);
    JournalErreurFatale(true, {tr("Erreur lors de l'exportation du tableau"), error.message()});
    AfficherMessage(error.message(), MessageKind::Error);
    return false;
}

// Shows no message box, unlike failed(), because the user has just closed the chooser; path() has
// already put a warning in the journal.
bool abandoned(const QString& what)
{
    journal().Texte(what + "." + tr("Erreur lors de l'exportation du tableau"), clBlack, fsBold);
    journal().Texte(tr("( Abandon par l'utilisateur )"));
    return false;
}

bool exportMerged(WorkbookWriter& writer, const std::vector<const TTableau*>& tables,
                  const SpreadsheetExport& options)
{
    TTableau merged;
    merged.Titre.Text.Text[0] = tr("Tableau");
    // Starts from zero rows so that the result holds just what the loop appends, whatever a new
    // TTableau contains.
    merged.Ligne.Nombre = 0;
    for (const TTableau* table : tables)
        AjouterDansTableau(*table, merged, options.dropFirstRow);
    const QString what = tr("Fusion des tableaux");
    // Asks even when the name is free, as this is the one file of the run.
    const std::optional<QString> path = writer.path(tr("Tableaux"), true);
    if (!path)
        return abandoned(what);
    try {
        writer.writeAlone(merged, what, *path);
    } catch (const Error& error) {
        return failed(what, error);
    }
    journal().Texte(what + ": " + tr("Tableau exporté avec succès"), clBlack, fsBold);
    journal().LigneVide();
    journal().Texte_ActionSurFichier(tr("Fichier: "), *path);
    return true;
}

bool exportApart(WorkbookWriter& writer, const FolioDocument& document,
                 const std::vector<const TTableau*>& tables, const SpreadsheetExport& options)
{
    QStringList names;
    for (const TTableau* table : tables)
        names << sheetTitle(*table);
    // names[i] must go on matching tables[i]. It serves as the sheet name and as the suffix of the
    // file name, so two tables with the same title need different entries to avoid proposing the
    // same file.
    NumeroterDoublonsListe(names);
    // A CSV file cannot hold several sheets, so both CSV formats fall back to one file per table.
    const bool oneWorkbook = options.sheetPerTable && options.format != TFormatTableur::csv &&
                             options.format != TFormatTableur::csvPointVirgule;
    journal().SousTitre(tr("Exportation des tableaux sélectionnés"));
    // Declared outside the loop because sheets pile up over its turns. With three tables, turn 0
    // asks for the path, turns 0 to 2 add a sheet each and turn 2 writes the file.
    Workbook workbook;
    std::optional<QString> bookPath;
    for (int index = 0; index < int(tables.size()); ++index) {
        const TTableau& table = *tables[index];
        const QString what = describe(document, table);
        try {
            if (oneWorkbook) {
                if (index == 0) {
                    // Asked before the first sheet is built, so giving up costs no work.
                    bookPath = writer.path(tr("Liste des tableaux - Par onglet"), true);
                    if (!bookPath)
                        return abandoned(what);
                    journal().Titre(tr("Création du fichier"), *bookPath);
                }
                writer.addSheet(workbook, table, names[index]);
                journal().Texte(tr("Ajout d'un nouvel onglet: ") + names[index]);
                // The file is written once, after the last sheet, so an error on an earlier table
                // leaves no partial workbook. Moving the workbook is fine here because no turn
                // follows.
                if (index + 1 == int(tables.size())) {
                    writeWorkbook(std::move(workbook), *bookPath);
                    WorkbookWriter::journalFile(*bookPath);
                }
            } else {
                // With askOnce and three tables the flag is true, false, false: the first answer
                // sets the folder, and the others go there without a question unless their name is
                // taken.
                const std::optional<QString> path =
                    writer.path(names[index], index == 0 || !options.askOnce);
                if (!path)
                    return abandoned(what);
                writer.writeAlone(table, names[index], *path);
                WorkbookWriter::journalFile(*path);
            }
        } catch (const Error& error) {
            return failed(what, error);
        }
        journal().Texte(what + ": " + tr("Tableau exporté avec succès"), clBlack, fsBold);
        journal().LigneVide();
    }
    return true;
}

} // namespace

bool ExporterTableauxTableur(QWidget* parent, const FolioDocument& document,
                             const std::vector<const TTableau*>& tables, SpreadsheetExport& options)
{
    WorkbookWriter writer(parent, document, options);
    // A merge of a single table is treated as a plain export. An empty list goes the same way,
    // where the loop does not run and the result is true with no file written.
    if (options.merge && tables.size() > 1)
        return exportMerged(writer, tables, options);
    return exportApart(writer, document, tables, options);
}

} // namespace quimbel
