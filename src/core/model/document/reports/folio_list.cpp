/*
 * Builds a table with one row per folio and the columns the user chose. ListeDesFolios copies the
 * column definitions into the report, then asks FolioListCells for each cell by folio and content
 * code. Codes from `titleBlockContent` on are offsets into the list of titleBlockColumnChoices,
 * which the dialog and the cells must therefore read in the same order; lower codes name a fixed
 * field of the folio.
 */
#include "core/model/document/reports/folio_list.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"

#include <algorithm>

namespace quimbel {
namespace {

// Must equal the number of names in revisionNames, as it marks where the title block texts begin
// among the choices.
constexpr int revisionNameCount = 3;

QStringList revisionNames()
{
    return {tr("Dessiné par"), tr("Vérifié par"), tr("Approuvé par")};
}

// `index` must be 0 to 2, in the order of revisionNames; it is not checked here.
QString revisionName(const TFolio& folio, int index)
{
    const TInfoRevision& names = folio.InfoRevision;
    const QString* texts[] = {&names.DessinerPar, &names.VerifierPar, &names.ApprouverPar};
    return *texts[index];
}

/// Knows the labels of columns 3 to 7 once for all the rows.
class FolioListCells {
public:
    // Keeps a reference to the document, which must outlive the object.
    FolioListCells(const FolioDocument& document, int titleBlockFolio)
        : document_(document), labels_(titleBlockColumnChoices(document, titleBlockFolio)),
          validTitleBlock_(document.FolioValide(titleBlockFolio))
    {
    }

    QString text(int folio, int content) const
    {
        // The offset from `titleBlockContent` is the choice: that code itself is choice 0, the
        // first revision name.
        if (content >= titleBlockContent)
            return titleBlockText(folio, content - titleBlockContent);
        const TFolio& sheet = document_.folio(folio);
        switch (FolioListContent(content)) {
        case FolioListContent::numero:
            return NumeroFolio(document_, folio);
        case FolioListContent::numero2Chiffres:
            return NumeroFolioFormat(document_, folio, 2);
        case FolioListContent::numero3Chiffres:
            return NumeroFolioFormat(document_, folio, 3);
        case FolioListContent::nom:
            return sheet.Nom;
        case FolioListContent::nomMajuscule:
            return sheet.Nom.toUpper();
        case FolioListContent::nomMinuscule:
            return sheet.Nom.toLower();
        case FolioListContent::dessinePar:
        case FolioListContent::verifiePar:
        case FolioListContent::approuvePar:
            // Relies on the three enumerators following one another in this order, giving 0, 1 and
            // 2.
            return revisionName(sheet, content - int(FolioListContent::dessinePar));
        }
        // A code that names no content leaves the cell empty.
        return {};
    }

private:
    // The labels come from one folio but the text from the folio of the row, found by label.
    // Choice 4 is the second text of the chosen title block, and each row shows its own folio's
    // text under that label.
    QString titleBlockText(int folio, int choice) const
    {
        if (choice < revisionNameCount)
            return revisionName(document_.folio(folio), choice);
        // A choice made for a longer title block can lie past the end of the labels; its cells
        // stay empty.
        if (!validTitleBlock_ || choice >= labels_.size())
            return {};
        return document_.folio(folio).TexteCartouche(labels_[choice]);
    }

    const FolioDocument& document_;
    QStringList labels_;
    bool validTitleBlock_;
};

} // namespace

QStringList folioColumnChoices()
{
    return QStringList{tr("Numéro du folio"),
                       tr("Numéro du folio ( sur 2 chiffres )"),
                       tr("Numéro du folio ( sur 3 chiffres )"),
                       tr("Nom du folio"),
                       tr("Nom du folio ( en majuscule )"),
                       tr("Nom du folio ( en minuscule )")} +
           revisionNames();
}

// An invalid folio still gives the revision names and the empty choice.
QStringList titleBlockColumnChoices(const FolioDocument& document, int folio)
{
    QStringList choices = revisionNames();
    if (const TFolio* sheet = document.GetFolio(folio)) {
        for (const TTexte& text : sheet->LCartoucheTex)
            choices << text.Text[1];
    }
    return choices << tr("[ Vide ]");
}

// Prefers folio 0 and takes folio 1 only when the first has no title block texts and the second
// has some. The result can be 0 in a document without folios, so callers must check it.
int defaultTitleBlockFolio(const FolioDocument& document)
{
    const auto hasTexts = [&](int folio) {
        return document.FolioValide(folio) && !document.folio(folio).LCartoucheTex.empty();
    };
    return !hasTexts(0) && hasTexts(1) ? 1 : 0;
}

void ListeDesFolios(const FolioDocument& document, const FolioListSettings& settings,
                    TTabString& report)
{
    journal().Texte(tr("Analyse du contenu des colonnes"));
    report.Clear();
    // Marks the columns past the last chosen one as unused.
    std::ranges::fill(report.Contenu, TTabString::noContent);
    report.NbColonne = int(settings.columns.size());
    // Columns of the report count from 1, its rows from 0.
    for (int column = 1; const FolioListColumn& definition : settings.columns) {
        report.Contenu[column] = definition.content;
        report.TitreCol[column] = definition.title;
        report.Largeur[column] = definition.width;
        ++column;
    }

    journal().Texte(tr("Remplissage des lignes"));
    journal().Texte(tr("Nb de lignes (folios): %1").arg(document.folioCount()));
    const FolioListCells cells(document, settings.titleBlockFolio);
    report.Ligne.resize(document.folioCount());
    for (int folio = 0; folio < document.folioCount(); ++folio) {
        for (int column = 1; column <= report.NbColonne; ++column)
            report.Ligne[folio].Cell[column] = cells.text(folio, report.Contenu[column]);
    }
    if (settings.reversed) {
        // Whole rows are swapped, so each keeps the number and texts of its own folio.
        std::ranges::reverse(report.Ligne);
        journal().SousTitre(tr("Inverser l'ordre de tri"));
        journal().Texte(tr("Nombre de lignes: %1").arg(report.Ligne.size()), clBlack, fsBold);
        journal().LigneVide();
    }
}

} // namespace quimbel
