/*
 * Points the spreadsheet links of one folio to a given sheet and line. ModifierLiensXLSFolio
 * builds a FolioLinks for the call, which visits the folio's symbols and, unless a single symbol
 * was asked for, its free texts, tables and title block. The texts go through
 * ModifierLienXLSTexte, which sorts them by kind and hands the links by position to redirect. The
 * change to apply is prepared once, and texts are rewritten in place with their old and new forms
 * journalled.
 */
#include "core/model/macro/link_rewriting.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/style/font.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_text.h"
#include "core/model/product/spreadsheet_link.h"
#include "core/model/schematic/schematic.h"
#include "core/model/symbol/operations/descriptions.h"

namespace quimbel::macro {

namespace {

/// "K1 - Relais".
constexpr int redirectedSymbolDescription = 5;

// Built once per run, since the same change applies to the links of the whole folio. The
// redirection carries a sheet and a line but no column, so none is selected here.
TModificationLienXLS changeFor(const FolioRedirection& redirection)
{
    TModificationLienXLS change;
    change.ActionFe = TLienXLSAction::action_Csa;
    change.ActionLi = TLienXLSAction::action_IR;
    change.Selection.Feuille = redirection.sheet;
    change.Selection.Ligne = redirection.line;
    change.Selection.Colonne = -1;
    return change;
}

class FolioLinks {
public:
    FolioLinks(TSchema& schema, const FolioRedirection& redirection)
        : schema_(schema), redirection_(redirection), change_(changeFor(redirection)),
          folioLabel_(TexteFolio(schema, redirection.folio, TCodeFormatFolio::f_space))
    {
    }

    void run()
    {
        Journal& out = journal();
        out.Texte(tr("Modification des liens XLS"), clBlack, fsBold);
        const QString scope = wholeFolio() ? tr("Tous les symboles & les textes du folio")
                                           : tr("Uniquement le symbole: ") + redirection_.symbol;
        out.Texte("( " + scope + " )", clBlack, fsBold);
        out.LigneVide();
        symbols();
        // Free texts, tables and the title block belong to no symbol, so a run limited to one
        // symbol ends here.
        if (!wholeFolio())
            return;
        freeTexts();
        tables();
        titleBlock();
    }

private:
    bool wholeFolio() const { return redirection_.symbol.isEmpty(); }

    // The folio must match even when a symbol is named, so a namesake on another folio keeps its
    // links. Case is ignored: "k1" selects "K1", and if several symbols of the folio bear that
    // name they are all taken.
    bool concerns(const TSymbole& symbol) const
    {
        return symbol.Folio == redirection_.folio &&
               (wholeFolio() ||
                symbol.Nom().compare(redirection_.symbol, Qt::CaseInsensitive) == 0);
    }

    void symbols()
    {
        for (TSymbole& symbol : schema_.ListS) {
            if (!concerns(symbol))
                continue;
            // Taken before the fields change, so the heading and the error context describe the
            // symbol as it was.
            const QString description = TexteInfo_sansGNF(symbol, redirectedSymbolDescription);
            journal().Texte(tr("Symbole: ") + description + " ( " +
                                TexteFolioPublic(schema_, symbol.Folio) + " )",
                            clBlack, fsBold);
            const QString context = tr("Symbole: ") + description + ", ";
            // Fields are numbered from 1 up to and including count. Empty ones are skipped, which
            // spares the analysis a text that holds no link.
            for (int field = 1; field <= SymbolFields::count; ++field) {
                QString& text = symbol.Champ[field].Text;
                if (!text.isEmpty())
                    ModifierLienXLSTexte(tr("Champ ") + QString::number(field) + ": " + text,
                                         context + tr("Champ") + " " + QString::number(field),
                                         text);
            }
            // The first argument copies the text into a new string before the call rewrites it, so
            // the journal label shows the old text although own.Text[0] is passed by reference.
            for (TTexte& own : symbol.LTe)
                ModifierLienXLSTexte(tr("Texte: ") + own.Text[0], context + tr("Texte du symbole"),
                                     own.Text[0]);
            journal().LigneVide();
        }
    }

    void freeTexts()
    {
        for (TTexte& text : schema_.ListT) {
            // ListT holds the texts of the whole schematic, hence the filter; the tables below
            // need the same one.
            if (text.Folio != redirection_.folio)
                continue;
            journal().Texte(tr("Texte (") + folioLabel_ + "): " + text.Text[0], clBlack, fsBold);
            ModifierLienXLSTexte(tr("Texte: ") + text.Text[0], tr("Texte sur le schéma"),
                                 text.Text[0]);
            journal().LigneVide();
        }
    }

    void tables()
    {
        for (TTableau& table : schema_.ListTab) {
            if (table.Folio != redirection_.folio)
                continue;
            journal().Texte(tr("Tableau (") + folioLabel_ + "): " + table.Titre.Text.Text[0],
                            clBlack, fsBold);
            for (TCase& cell : table.ListCase) {
                // A cell may have no line at all, and taking Line[0] would then be out of bounds.
                if (cell.ZText.Line.isEmpty())
                    continue;
                QString& first = cell.ZText.Line[0];
                ModifierLienXLSTexte(tr("Case: ") + first, tr("Erreur"), first);
            }
            journal().LigneVide();
        }
    }

    void titleBlock()
    {
        // The folio is used directly as an index into ListFo, so a redirection of the whole folio
        // must name an existing one, counted from 0.
        for (TTexte& text : schema_.ListFo[redirection_.folio].LCartoucheTex) {
            journal().Texte(tr("Texte(") + folioLabel_ + "): " + text.Text[0], clBlack, fsBold);
            ModifierLienXLSTexte(tr("Texte: ") + text.Text[0], tr("Texte sur le schéma"),
                                 text.Text[0]);
            journal().LigneVide();
        }
    }

    /// One text: a link by position takes the sheet and the line; the others stay.
    void ModifierLienXLSTexte(const QString& label, const QString& context, QString& text)
    {
        TLienXLS before;
        // The analysis also fills before, which redirect needs to describe the old link. Kinds not
        // listed, such as a link by name, fall to the default and stay as they are without a
        // journal line.
        switch (AnalyserCodeTexte(text, before)) {
        case TCodeTexte::tcChampBDD:
            // A database field is left untouched, but the journal says so.
            journal().Texte(label + ": " + tr("Champ BDD - Non concerné"));
            return;
        case TCodeTexte::tcLienXLSAbs:
        case TCodeTexte::tcLienXLS_Autre:
            redirect(label, text, before);
            return;
        case TCodeTexte::tcErreur:
            reportSyntaxError(label, context);
            return;
        default:
            return;
        }
    }

    void redirect(const QString& label, QString& text, const TLienXLS& before)
    {
        // The call below rewrites text in place, so the old form has to be copied first for the
        // journal.
        const QString old = text;
        const auto after = AppliquerModificationLienXLS(text, change_);
        // No resulting link means there is no change to describe, so nothing is journalled.
        if (!after)
            return;
        journal().Texte(label + ": " + old + "--> " + text);
        journal().Texte("   ( " + DecrireLienXLS(before) + " " + tr("devient") + ": " +
                        DecrireLienXLS(*after) + " )");
    }

    // The faulty text is kept and the walk goes on with the next one. The second report adds the
    // folio and the context, which the journal line itself lacks.
    void reportSyntaxError(const QString& label, const QString& context)
    {
        const QString line = label + ": " + tr("Erreur de syntaxe");
        journal().Texte(line, clRed, fsBold);
        JournalErreurImportante(true, {folioLabel_ + ": " + context, line});
    }

    TSchema& schema_;
    // A reference to the caller's object, which therefore has to outlive this one; run() is called
    // on a temporary, so it does.
    const FolioRedirection& redirection_;
    TModificationLienXLS change_;
    // Computed once, because the visited items all lie on the redirected folio.
    QString folioLabel_;
};

} // namespace

void ModifierLiensXLSFolio(TSchema& schema, const FolioRedirection& redirection)
{
    FolioLinks(schema, redirection).run();
}

} // namespace quimbel::macro
