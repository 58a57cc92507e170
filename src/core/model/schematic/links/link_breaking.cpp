/*
 * Turns the spreadsheet links of a schematic into plain text, using the values their cells hold
 * now, and switches the link to on demand. The entry point checks and reads the workbook first,
 * then opens the journal report, changes the link settings and runs one breaker over the
 * schematic. The breaker walks the object lists and then the title blocks, and each text passes
 * through the same freezing step, which looks up the cell, cleans the value, journals the change
 * and overwrites the text.
 */
#include "core/model/schematic/links/link_breaking.h"

#include "core/formats/workbook/workbook_file.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/line_format/syntax.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_text.h"
#include "core/model/product/text_code.h"
#include "core/model/schematic/links/linked_cells.h"
#include "core/model/schematic/schematic.h"
#include "core/model/symbol/operations/descriptions.h"

#include <QFileInfo>

namespace quimbel {
namespace {

// Keeps references to the schematic and the workbook, so both must outlive it. Its methods are
// const because they change the schematic's texts and not the breaker.
class LinkBreaker {
public:
    LinkBreaker(TSchema& schema, const Workbook& workbook) : schema_(schema), workbook_(workbook) {}

    void run()
    {
        // The order of these walks is the order of the lines in the journal.
        forEach(schema_.ListS, [this](TSymbole& symbol, int) { freezeSymbol(symbol); });
        forEach(schema_.ListT, [this](TTexte& text, int) {
            freeze(text.Text[0], place(text.Folio) + tr(": Texte"));
        });
        forEach(schema_.ListZt, [this](TZoneTexte& zone, int index) {
            for (QString& line : zone.Line)
                freeze(line, place(zone.Folio) + tr(": Zone de texte %1").arg(index));
        });
        forEach(schema_.ListTab, [this](TTableau& table, int) { freezeTable(table); });
        forEach(schema_.ListDCa, [this](TDefCable& cable, int) { freezeCable(cable); });
        // Title-block texts belong to the folios and not to a list of the schematic, so they are
        // reached folio by folio.
        for (int folio = 0; folio < schema_.folioCount(); ++folio) {
            for (TTexte& text : schema_.folio(folio).LCartoucheTex)
                freeze(text.Text[0], place(folio) + tr(", [Cartouche] : Texte"));
        }
        journal().LigneVide();
    }

private:
    // A blank line closes a list only when it had objects, so empty families leave no gap in the
    // journal.
    static void forEach(auto& list, const auto& visit)
    {
        for (int index = 0; index < list.size(); ++index)
            visit(list[index], index);
        if (!list.empty())
            journal().LigneVide();
    }

    QString place(int folio) const { return TexteFolio(schema_, folio, TCodeFormatFolio::f_space); }

    // Texts that are not spreadsheet links return untouched. A link L whose cell shows 12 is
    // journaled as "L --> 12" and the text becomes "12".
    void freeze(QString& text, const QString& label) const
    {
        const TCodeTexte code = CodeTexteDe(text);
        if (!isSpreadsheetLink(code))
            return;
        auto [value, failed] = lookUpCell(&workbook_, text, schema_.LiaisonXLS.IsTextFormated);
        // On failure the value is the error text. A link by name keeps its own text in front,
        // giving "L:Erreur XLS(Nom de case absent)", while a link by position is replaced by the
        // error alone.
        if (failed && code == TCodeTexte::tcLienXLSNom)
            value.prepend(text + ':');
        // A cell may hold what separates the fields and the lines of a document's file.
        for (QChar& character : value) {
            // Testing one character at a time swaps just the forbidden ones for spaces and keeps
            // the length of the value.
            if (!TexteSansCaractereInterdit(QString(character)))
                character = u' ';
        }
        // An empty value gets no journal line, yet the link is still replaced by it.
        if (!value.isEmpty())
            journal().Texte(label + ": " + text + " --> " + value);
        text = value;
    }

    void freezeFields(auto& fields, const QString& label) const
    {
        // Fields are numbered from 1 here, whereas the texts of a symbol, the zones and the table
        // cells are numbered from 0.
        for (int number = 1; TChamp & field : fields)
            freeze(field.Text, label + tr(", Champ %1").arg(number++));
    }

    void freezeSymbol(TSymbole& symbol) const
    {
        const QString label =
            place(symbol.Folio) + tr(": Symbole: ") + TexteInfo_sansGNF(symbol, 5);
        freezeFields(symbol.Champ, label);
        for (int index = 0; TTexte & text : symbol.LTe)
            freeze(text.Text[0], label + tr(", Texte du symbole %1").arg(index++));
    }

    void freezeTable(TTableau& table) const
    {
        journal().Texte(place(table.Folio) + tr(": Tableau: ") + table.Titre.Text.Text[0], clBlack,
                        fsBold);
        for (std::size_t index = 0; index < table.ListCase.size(); ++index) {
            for (QString& line : table.ListCase[index].ZText.Line)
                freeze(line, tr("Case %1").arg(index));
        }
        journal().LigneVide();
    }

    void freezeCable(TDefCable& cable) const
    {
        // Built before the freezing, because the next step may overwrite the Repere text; the
        // lines of the fields then still quote it as it was.
        const QString label =
            place(cable.Folio) + tr(": Câble ( définition ): ") + cable.Repere.Text;
        freeze(cable.Repere.Text, label);
        freezeFields(cable.Champ, label);
    }

    TSchema& schema_;
    const Workbook& workbook_;
};

} // namespace

bool ModifierLiaisonXLS_SD(TSchema& schema)
{
    // The missing file is caught before the journal or the schematic is touched, so a false result
    // means that nothing changed. Reading also comes before any change, so an error thrown there
    // leaves the schematic as it was.
    const QString path = LiaisonXLS_Fichier(schema);
    if (!QFileInfo(path).isFile()) {
        AfficherMessage(tr("%1: Ce fichier est introuvable.\r\r"
                           "Il est donc impossible de lire les données de ce fichier tableau\r"
                           "et de rompre la liaison XLS.")
                            .arg(path));
        return false;
    }
    const Workbook workbook = readWorkbook(path);

    const QString operation = tr("Modification de la nature de la liaison XLS");
    beginJournalReport(schema.FileName, operation);
    journal().Titre(operation, tr("Permanente ==> Sur demande"));
    journal().SousTitre(tr("Fichier tableau XLS lié: "), path);
    journal().Texte(tr("Liste des objets et des liens XLS modifiés: "), clBlack, fsBold);
    // The lookups of the breaker depend on the workbook and the text format but not on these two
    // settings, so changing them first does not stop the links from being resolved.
    schema.LiaisonXLS.Active = true;
    schema.LiaisonXLS.Nature = TNatureLiaisonXLS::nxlsSurDemande;
    LinkBreaker(schema, workbook).run();
    journal().Terminer(true);
    return true;
}

} // namespace quimbel
