/*
 * Replaces the spreadsheet links of a schematic by the values of their cells.
 * TransformerLiaisonXLS reads the wanted kind of link from its parameter; for an on-demand link it
 * locates the workbook and has freezeLinks read it. A LinkFreezer then walks the symbols, free
 * texts, text zones, tables and title blocks, passing their texts through ResoudreLienXLS, which
 * returns the replacement and journals it. The label that travels with a text serves only to tell
 * the journal where it sits.
 */
#include "core/model/macro/link_command.h"

#include "core/formats/workbook/workbook_file.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/style/font.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_text.h"
#include "core/model/macro/folder_variables.h"
#include "core/model/macro/macro_session.h"
#include "core/model/product/text_code.h"
#include "core/model/schematic/links/linked_cells.h"
#include "core/model/schematic/schematic.h"
#include "core/model/symbol/operations/descriptions.h"

namespace quimbel::macro {

namespace {

/// "K1 - Relais".
constexpr int frozenSymbolDescription = 5;

QString folioLabel(const TSchema& schema, int folio)
{
    return TexteFolio(schema, folio, TCodeFormatFolio::f_space);
}

/// Resolves the texts of a schematic in the order the journal lists them.
class LinkFreezer {
public:
    LinkFreezer(TSchema& schema, const Workbook& workbook, bool formatted)
        : schema_(schema), workbook_(workbook), formatted_(formatted)
    {
    }

    void run()
    {
        symbols();
        freeTexts();
        zones();
        tables();
        titleBlocks();
    }

private:
    // Assigns in every case: a text that is no link comes back unchanged from ResoudreLienXLS.
    void resolve(QString& text, const QString& label)
    {
        text = ResoudreLienXLS(workbook_, text, label, formatted_);
    }

    void symbols()
    {
        for (TSymbole& symbol : schema_.ListS) {
            // Built before the fields are resolved, so the labels of one symbol all carry the
            // description it had before its own texts were replaced.
            const QString head = folioLabel(schema_, symbol.Folio) + ": " + tr("Symbole") + ": " +
                                 TexteInfo_sansGNF(symbol, frozenSymbolDescription) + ", ";
            // Fields are numbered from 1 up to and including count, while the symbol's own texts
            // below are numbered from 0.
            for (int field = 1; field <= SymbolFields::count; ++field) {
                QString& text = symbol.Champ[field].Text;
                if (!text.isEmpty())
                    resolve(text, head + tr("Champ") + " " + QString::number(field));
            }
            for (std::size_t index = 0; index < symbol.LTe.size(); ++index)
                resolve(symbol.LTe[index].Text[0],
                        head + tr("Texte du symbole") + " " + QString::number(index));
        }
        journal().LigneVide();
    }

    void freeTexts()
    {
        for (TTexte& text : schema_.ListT)
            resolve(text.Text[0], folioLabel(schema_, text.Folio) + ": " + tr("Texte"));
        journal().LigneVide();
    }

    void zones()
    {
        // Counts the zones through the whole schematic and does not restart on each folio. The
        // lines of one zone share its label.
        int index = 0;
        for (TZoneTexte& zone : schema_.ListZt) {
            const QString label = folioLabel(schema_, zone.Folio) + ": " + tr("Zone de texte") +
                                  " " + QString::number(index++);
            for (QString& line : zone.Line)
                resolve(line, label);
        }
        journal().LigneVide();
    }

    void tables()
    {
        for (TTableau& table : schema_.ListTab) {
            // The heading is written even when no cell holds a link. It names the folio and the
            // table, which is why the cell labels below carry just an index.
            journal().Texte(folioLabel(schema_, table.Folio) + ": " + tr("Tableau") + ": " +
                                table.Titre.Text.Text[0],
                            clBlack, fsBold);
            int index = 0;
            for (TCase& cell : table.ListCase) {
                // The index advances before the test for an empty cell, so it stays the cell's
                // place in ListCase: if cell 0 has no line, the next one is still "Case 1".
                const QString label = tr("Case ") + QString::number(index++);
                // The guard protects the access to Line[0]; a cell's further lines are not
                // resolved.
                if (!cell.ZText.Line.isEmpty())
                    resolve(cell.ZText.Line[0], label);
            }
            journal().LigneVide();
        }
        journal().LigneVide();
    }

    void titleBlocks()
    {
        // Title block texts belong to a folio and not to a list of the schematic, hence the walk
        // by index. Those of one folio share a label.
        for (int folio = 0; folio < schema_.folioCount(); ++folio) {
            const QString label =
                folioLabel(schema_, folio) + ", [" + tr("Cartouche") + "] : " + tr("Texte");
            for (TTexte& text : schema_.ListFo[folio].LCartoucheTex)
                resolve(text.Text[0], label);
        }
        journal().LigneVide();
    }

    // Both references are borrowed from freezeLinks, which keeps the objects alive for the whole
    // run.
    TSchema& schema_;
    const Workbook& workbook_;
    bool formatted_;
};

void freezeLinks(MacroSession& session, const QString& path)
{
    TSchema& schema = *session.SchMacro;
    // Read before the schematic is touched, so a workbook that cannot be read stops the command
    // before any text has changed.
    const Workbook workbook = readWorkbook(path);
    schema.LiaisonXLS.Active = true;
    schema.LiaisonXLS.Nature = TNatureLiaisonXLS::nxlsSurDemande;
    journal().Texte(tr("Liste des objets et des liens XLS modifiés: "), clBlack, fsBold);
    journal().LigneVide();
    LinkFreezer(schema, workbook, session.keepCellFormatting).run();
}

} // namespace

QString ResoudreLienXLS(const Workbook& workbook, const QString& text, const QString& label,
                        bool formatted)
{
    // Filled by the analysis but not used afterwards: here the kind of link is enough, and
    // lookUpCell gets the text itself.
    TLienXLS link;
    const TCodeTexte code = AnalyserCodeTexte(text, link);
    if (!isSpreadsheetLink(code))
        return text;
    // On failure, found.text holds the error. For a link T with error E, a link by name becomes
    // "T:E", while another kind of link becomes just "E".
    const CellLookup found = lookUpCell(&workbook, text, formatted);
    QString result = found.text;
    // A name's error keeps the link in front, so that the user sees which name failed.
    if (found.failed && code == TCodeTexte::tcLienXLSNom)
        result = text + ":" + found.text;
    // An empty result still replaces the link, but leaves no line in the journal.
    if (!result.isEmpty())
        journal().Texte(label + ": " + text + " --> " + result);
    return result;
}

void TransformerLiaisonXLS(MacroSession& session)
{
    if (!session.requireSchematic() || !session.requireParameter(1, tr("Nature de la liaison XLS")))
        return;
    const QString nature = session.Parametre(1);
    const bool permanent = nature.compare("PE", Qt::CaseInsensitive) == 0;
    if (!permanent && nature.compare("SD", Qt::CaseInsensitive) != 0)
        return session.invalid(tr("Nature de la liaison XLS"));
    Journal& out = journal();
    const QString linkedFile = tr("Fichier XLS lié: ") + session.Glob_FichierXLS;
    // Returns before the workbook is looked for, so a missing file does not make the "PE" form
    // fail.
    if (permanent) {
        out.Texte(QStringList{tr("Liaison XLS permanente"), linkedFile});
        out.LigneVide();
        return;
    }
    out.Texte(QStringList{tr("Liaison XLS sur demande"), linkedFile,
                          tr("Lecture des données du fichier XLS")});
    out.LigneVide();
    // A copy, because the search rewrites its argument even when it fails, and the refusal must
    // show the name that the session holds.
    QString path = session.Glob_FichierXLS;
    // Without its workbook nothing can be frozen: the command fails and the schematic stays.
    if (!ChercherFichierMacro(session.Variables, path))
        return session.invalid(tr("Fichier introuvable"),
                               session.Glob_FichierXLS + ": " + tr("Ce fichier est introuvable"));
    freezeLinks(session, path);
}

} // namespace quimbel::macro
