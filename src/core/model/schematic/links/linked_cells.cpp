/*
 * Locates the workbook linked to a schematic, tells the state of that link, and turns link texts
 * into cell values. The text functions first check that the link is permanent and then hand over
 * to one lookup, which parses the text, chooses the sheet and reads the cell. Errors travel as
 * text in the place of the value, with a flag beside them in the lookup's result.
 */
#include "core/model/schematic/links/linked_cells.h"

#include "core/formats/workbook/workbook.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/path_resolver.h"
#include "core/foundation/text/translate.h"
#include "core/model/product/text_code.h"
#include "core/model/schematic/schematic.h"

namespace quimbel {
namespace {

// Keeps just the file name of the stored path, so the workbook is sought in the schematic's
// present folder.
QString workbookBesideSchematic(const TSchema& schema)
{
    return folderOf(schema.FileName) + fileNameOf(schema.LiaisonXLS.FileName);
}

// The error takes the place of the value, so a caller that ignores the flag shows it to the user.
CellLookup failedLookup(const QString& error)
{
    return {error, true};
}

CellLookup foundCell(const SheetCell& cell, bool formatted)
{
    return {formatted ? cell.displayedText() : cell.rawText()};
}

} // namespace

// Only exlsAutre uses the stored path whole; other locations mean the schematic's folder.
QString LiaisonXLS_Fichier(const TSchema& schema)
{
    const TLiaisonXLS& link = schema.LiaisonXLS;
    return resolvePath(link.Emplacement == TEmplacementXLS::exlsAutre
                           ? link.FileName
                           : workbookBesideSchematic(schema));
}

bool LiaisonXLS_ExisteDansDossierKVS(const TSchema& schema)
{
    // The name is tested first, since an empty one would leave the bare folder as the path to
    // find.
    return !fileNameOf(schema.LiaisonXLS.FileName).isEmpty() &&
           findPath(workbookBesideSchematic(schema));
}

bool LiaisonXLS_IsPermanente(const TLiaisonXLS& link)
{
    return link.Active && link.Nature == TNatureLiaisonXLS::nxlsPermanente;
}

bool LiaisonXLS_IsSurDemande(const TLiaisonXLS& link)
{
    return link.Active && link.Nature == TNatureLiaisonXLS::nxlsSurDemande;
}

// True for an active link of any nature except nxlsNonDefinie.
bool LiaisonXLS_IsDefinie(const TLiaisonXLS& link)
{
    return link.Active && link.Nature != TNatureLiaisonXLS::nxlsNonDefinie;
}

// Accepts a null workbook, which is reported as a missing file, but only once the syntax has been
// found good.
CellLookup lookUpCell(const Workbook* workbook, const QString& link, bool formatted)
{
    TLienXLS parts;
    const TCodeTexte code = AnalyserCodeTexte(link, parts);
    if (!isSpreadsheetLink(code))
        return failedLookup(tr("Erreur XLS(Syntaxe)"));
    if (!workbook)
        return failedLookup(tr("Erreur XLS(Fichier absent)"));

    const TLienXLSValeur& wanted = parts.Valeur;
    const bool byName = code == TCodeTexte::tcLienXLSNom;
    const DefinedName* name = byName ? workbook->findName(wanted.NomCase) : nullptr;
    // The first sheet is the default. A sheet given in the link wins over the one of the defined
    // name, so a name defined on sheet A, used in a link that gives sheet B, is read at the same
    // position on B.
    const Worksheet* sheet = workbook->sheets.empty() ? nullptr : &workbook->sheets.front();
    if (parts.has(data_Feuille))
        sheet = workbook->findSheet(wanted.Feuille);
    else if (name)
        sheet = workbook->findSheet(name->sheet);
    if (!sheet)
        return failedLookup(tr("Erreur XLS(Feuille absente)"));

    if (name) {
        const SheetCell* cell = sheet->cell(name->column, name->row);
        // A defined name whose cell is not stored gives an empty result, whereas a position
        // without a stored cell is an error further down.
        return cell ? foundCell(*cell, formatted) : CellLookup();
    }
    // Tested after the sheet, so a link with both an unknown sheet and an unknown name reports the
    // sheet.
    if (byName)
        return failedLookup(tr("Erreur XLS(Nom de case absent)"));
    const SheetCell* cell =
        wanted.Ligne > 0 ? sheet->cell(wanted.Colonne, wanted.Ligne - 1) : nullptr;
    return cell ? foundCell(*cell, formatted) : failedLookup(tr("Erreur XLS(Case absente)"));
}

// Besides returning the text to show, it fills `link` with what the workbook says about the name.
// When the link is not permanent, the text comes back as it is and `link` is untouched.
QString TexteLienXLSNom(const TSchema& schema, const QString& text, const Workbook* workbook,
                        TLienXLS& link)
{
    if (!LiaisonXLS_IsPermanente(schema.LiaisonXLS))
        return text;
    if (!workbook)
        return tr("Erreur XLS(Fichier absent)");
    if (link.has(data_Feuille)) {
        const Worksheet* sheet = workbook->findSheet(link.Valeur.Feuille);
        if (!sheet) {
            const QString missing = tr("Erreur XLS(Feuille absente)");
            // The error also goes into the sheet part and the position becomes -1, so `link` no
            // longer points at a cell.
            link.Valeur.Feuille = missing;
            link.Valeur.Colonne = -1;
            link.Valeur.Ligne = -1;
            return missing;
        }
        link.Valeur.Feuille = sheet->name;
    }
    const DefinedName* name = workbook->findName(link.Valeur.NomCase);
    if (!name)
        return tr("Erreur XLS(Nom de case absent)");
    link.Valeur.Colonne = name->column;
    link.Valeur.Ligne = name->row;
    // The position came from the name and not from the text, so its parts have to be marked as set
    // for `has` to see them.
    link.SetData |= data_Colonne;
    link.SetData |= data_Ligne;
    return lookUpCell(workbook, text, schema.LiaisonXLS.IsTextFormated).text;
}

// Plain texts and database fields return unchanged, as do links while the link is not permanent.
// The failure flag is dropped, so a failed lookup shows its error text.
QString TexteLienXLS(const TSchema& schema, const QString& text, const Workbook* workbook)
{
    const TCodeTexte code = CodeTexteDe(text);
    if (code == TCodeTexte::tcNone || code == TCodeTexte::tcChampBDD ||
        (isSpreadsheetLink(code) && !LiaisonXLS_IsPermanente(schema.LiaisonXLS)))
        return text;
    return lookUpCell(workbook, text, schema.LiaisonXLS.IsTextFormated).text;
}

} // namespace quimbel
