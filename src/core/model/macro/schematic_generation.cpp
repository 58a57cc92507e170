/*
 * Builds up the open schematic from a data table. `GenererSchemaType` checks the parameters, opens
 * the workbook, finds the sheet and start cell, then hands over to a `Generation`, which walks
 * down the rows, appends a model for each entry and points its spreadsheet links at the entry's
 * data. Type A takes one row per entry; type B takes a group of rows, one symbol each. A failure
 * during the walk is left in the session; the models already added stay and the schematic still
 * gets its workbook link.
 */
#include "core/model/macro/schematic_generation.h"

#include "core/formats/workbook/cell_reference.h"
#include "core/formats/workbook/workbook_file.h"
#include "core/foundation/error.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/style/font.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folios/folio_copy.h"
#include "core/model/macro/folder_variables.h"
#include "core/model/macro/link_rewriting.h"
#include "core/model/macro/macro_files.h"
#include "core/model/macro/macro_run.h"
#include "core/model/macro/macro_session.h"
#include "core/model/schematic/file/schematic_file.h"
#include "core/model/schematic/schematic.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <array>
#include <map>

namespace quimbel::macro {

namespace {

// Columns B and C, counted from 0 and fixed in the sheet; the model name instead comes from the
// column of the start cell.
constexpr int symbolColumn = 1;
constexpr int folioNameColumn = 2;
const QString endMarker = QStringLiteral("§FIN");
const QString continuation = QStringLiteral("§SUITE");

constexpr std::array dataExtensions{".xls",  ".xlt", ".xlsx", ".xlsm", ".xltx",
                                    ".xltm", ".ods", ".ots",  ".csv"};

bool isDataWorkbook(const QString& path)
{
    for (const char* extension : dataExtensions) {
        if (ExtensionEgale(path, extension))
            return true;
    }
    return false;
}

/// "B2", "$B$2" or "b$2".
std::optional<CellPosition> startCell(const QString& text)
{
    // The pattern keeps out ranges such as "A1:B2" before the text is parsed; letters are then
    // raised, so that "b$2" is parsed as "B$2".
    static const QRegularExpression cellName("^\\$?[A-Za-z]+\\$?[0-9]+$");
    if (!cellName.match(text).hasMatch())
        return std::nullopt;
    return parseCellReference(text.toUpper());
}

enum class GenerationType { A, B };

/// One generation: the data sheet and where the entries start.
class Generation {
public:
    // Dereferences `SchMacro`, so a schematic must be open. The sheet is kept by reference, and
    // its workbook must outlive this object.
    Generation(MacroSession& session, const Worksheet& sheet, CellPosition start)
        : session_(session), schema_(*session.SchMacro), sheet_(sheet),
          sheetName_(session.Parametre(2)), start_(start)
    {
    }

    void run(GenerationType type)
    {
        if (type == GenerationType::A)
            runTypeA();
        else
            runTypeB();
    }

private:
    QString text(int column, int row) const { return macroCellText(sheet_, column, row); }
    // Used right after a model is appended: with 4 folios and a model of 3, it gives 6. Earlier
    // folios of the model are neither named nor passed on for redirection.
    int lastFolio() const { return schema_.folioCount() - 1; }

    /// Whether the row after an entry starts another.
    bool entryFollows(int row) const
    {
        // A row past the end of the sheet has no cell and reads as empty, so the walk stops even
        // without an end marker.
        const QString next = text(start_.column, row);
        return !next.isEmpty() && next != endMarker;
    }

    bool AjouterModele(int row)
    {
        const QString model = text(start_.column, row);
        QString path = schematicModelPath(model + ".kvm");
        if (!ChercherFichierMacro(session_.Variables, path)) {
            session_.fail(TValeurErreur::eParamNonValide, lineError(row),
                          path + ": " + tr("Fichier introuvable"));
            return false;
        }
        Journal& out = journal();
        out.LigneVide();
        out.Texte(tr("Ajout du modèle: ") + path, clBlack, fsBold);
        out.LigneVide();
        const TSchema* document = readModel(path);
        if (!document)
            return false;
        AjouterSchemaComplet(schema_, *document);
        return true;
    }

    /// A table names the same few models on every row: each is read once.
    const TSchema* readModel(const QString& path)
    {
        if (const auto found = models_.find(path); found != models_.end())
            return &found->second;
        auto document = readMacroDocument(session_, path, false);
        if (!document)
            return nullptr;
        // Map nodes do not move, so the pointer stays good while other models are added.
        return &models_.emplace(path, std::move(*document)).first->second;
    }

    void nameFolio(int row)
    {
        QString name = text(folioNameColumn, row);
        if (name.isEmpty())
            name = tr("[Non défini]");
        schema_.folio(lastFolio()).Nom = name;
        journal().Texte(tr("Modification du nom du folio: ") + name, clBlack, fsBold);
    }

    QString lineError(int row) const
    {
        return tr("Erreur dans le fichier de donnée ( Ligne: ") + QString::number(row + 1) + " )";
    }

    void runTypeA()
    {
        for (int row = start_.row;; ++row) {
            if (!AjouterModele(row))
                return;
            // The model must be in place first, as `lastFolio` has to mean its folio. Links take
            // rows counted from 1: index 4 becomes row 5 of the sheet.
            ModifierLiensXLSFolio(schema_, {lastFolio(), sheetName_, row + 1});
            nameFolio(row);
            if (!entryFollows(row + 1))
                return;
        }
    }

    void runTypeB()
    {
        int row = start_.row;
        while (true) {
            if (!AjouterModele(row))
                return;
            nameFolio(row);
            journal().LigneVide();
            // An entry at index 4 with "§SUITE" in column A at 5 and 6 gives 6, and the next entry
            // is looked for at 7. A negative result ends the walk, with the model just added left
            // in place.
            const int last = redirectGroup(row);
            if (last < 0 || !entryFollows(last + 1))
                return;
            row = last + 1;
        }
    }

    /// The rows of one entry; gives the last, or -1 when a symbol is missing from the model.
    int redirectGroup(int first)
    {
        int row = first;
        for (;; ++row) {
            // The first row is taken without looking at column A, so a group has at least one row
            // and its last index cannot be mistaken for -1.
            if (row > first && text(0, row) != continuation)
                return row - 1;
            if (!redirectSymbolRow(first, row))
                return -1;
        }
    }

    bool redirectSymbolRow(int first, int row)
    {
        const QString missing = tr("Le symbole à modifier (colonne B) est introuvable sur ce "
                                   "typique ( modèle)");
        // No cell in column B marks the command as failed but goes on with the group; a symbol
        // name that the folio lacks stops the generation below.
        if (!sheet_.cell(symbolColumn, row)) {
            session_.fail(TValeurErreur::eParamNonValide, lineError(row), missing);
            return true;
        }
        const QString symbol = text(symbolColumn, row);
        if (schema_.ListS.NomExiste(lastFolio(), symbol)) {
            ModifierLiensXLSFolio(schema_, {lastFolio(), sheetName_, row + 1, symbol});
            return true;
        }
        // The journal gets the symbol and model names now; the session's result carries only the
        // line and the message.
        JournalErreurFatale(
            true, {missing, tr("Nom du symbole (colonne B): ") + symbol,
                   tr("Nom du typique (modèle) (colonne C): ") + text(start_.column, first)});
        session_.fail(TValeurErreur::eParamNonValide, lineError(row), missing);
        return false;
    }

    MacroSession& session_;
    TSchema& schema_;
    const Worksheet& sheet_;
    QString sheetName_; ///< As the macro writes it, for the links.
    CellPosition start_;
    std::map<QString, TSchema> models_;
};

/// The schematic shows the data of the workbook; the link is by name alone beside it.
void DefinirLiaisonXLSPermanente(TSchema& schema, const QString& workbook)
{
    TLiaisonXLS& link = schema.LiaisonXLS;
    link.Active = true;
    link.Nature = TNatureLiaisonXLS::nxlsPermanente;
    // A schematic in "/p/Data" and a workbook "/p/data/table.xlsx" count as side by side, since
    // case is ignored; the link then keeps "table.xlsx" alone. In another folder, the link keeps
    // the whole path.
    const QString ownFolder = QFileInfo(schema.FileName).absolutePath();
    const bool beside =
        ownFolder.compare(QFileInfo(workbook).absolutePath(), Qt::CaseInsensitive) == 0;
    link.Emplacement = beside ? TEmplacementXLS::exlsSchema : TEmplacementXLS::exlsAutre;
    link.FileName = beside ? fileNameOf(workbook) : workbook;
    Journal& out = journal();
    out.Texte(tr("Définition de la liaison XLS"), clBlack, fsBold);
    out.Texte(QStringList{tr("Fichier: ") + link.FileName, tr("Liaison XLS permanente")});
    out.LigneVide();
}

bool requireParameters(MacroSession& session)
{
    return session.requireSchematic() &&
           session.requireParameter(
               1, tr("Nom du fichier tableau à utiliser (XLS, XLSX, ODS ou CSV)")) &&
           session.requireParameter(2, tr("Nom de la feuille à utiliser")) &&
           session.requireParameter(3, tr("Case de début du tableau à utiliser"));
}

/// Steps that stop the command before any model is added.
std::optional<Workbook> openData(MacroSession& session, QString& path)
{
    if (!isDataWorkbook(path)) {
        session.invalid(tr("Extension de fichier non valide."));
        return std::nullopt;
    }
    // `path` belongs to the caller: what the lookup leaves in it is read here and later used for
    // the link.
    if (!ChercherFichierMacro(session.Variables, path)) {
        session.invalid(tr("Fichier introuvable"), path + ": " + tr("Fichier introuvable"));
        return std::nullopt;
    }
    try {
        return readWorkbook(path);
    } catch (const Error& failure) {
        session.fail(TValeurErreur::eErreurExecution,
                     path + " ( " + tr("Erreur lors de l'ouverture du fichier") + " )",
                     failure.message());
        return std::nullopt;
    }
}

void GenererSchemaType(MacroSession& session, GenerationType type)
{
    if (!requireParameters(session))
        return;
    // Recorded before the file is checked, as the macro wrote it, so the name is kept even when
    // the command then fails.
    session.Glob_FichierXLS = session.Parametre(1);
    QString path = session.Parametre(1);
    const auto workbook = openData(session, path);
    if (!workbook)
        return;
    const Worksheet* sheet = workbook->findSheet(session.Parametre(2));
    if (!sheet)
        return session.invalid(tr("Feuille absente dans le fichier"));
    const auto start = startCell(session.Parametre(3));
    if (!start)
        return session.invalid(tr("Désignation de case incorrecte"));
    if (!sheet->cell(start->column, start->row))
        return session.invalid(tr("Case absente dans la feuille"));
    try {
        Generation(session, *sheet, *start).run(type);
    } catch (const Error& failure) {
        // The models added so far stay, and get their link like those of a complete run.
        session.fail(TValeurErreur::eErreurExecution, failure.message());
    }
    // Reached also when the walk stopped early, on a missing model or an `Error`; the refusals
    // above return before it and leave the link as it was.
    DefinirLiaisonXLSPermanente(*session.SchMacro, path);
}

} // namespace

void GenererSchemaTypeA(MacroSession& session)
{
    GenererSchemaType(session, GenerationType::A);
}

void GenererSchemaTypeB(MacroSession& session)
{
    GenererSchemaType(session, GenerationType::B);
}

} // namespace quimbel::macro
