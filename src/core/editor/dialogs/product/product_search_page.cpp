/*
 * Searches the rows of a product catalogue for a text and lists the rows that hold it. A search
 * empties the match list, fills it class by class, then rebuilds the grid from it. Grid and list
 * are parallel, and `selectedMatch` relies on that to turn the current grid row into a match. What
 * is done with a match is left to the two callbacks given by the owner.
 */
#include "core/editor/dialogs/product/product_search_page.h"

#include "core/editor/dialogs/product/product_catalogue.h"
#include "core/editor/workbooks/grid_export.h"
#include "core/formats/workbook/workbook.h"
#include "core/foundation/error.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/interaction/progress.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/grid/grid.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace quimbel {

ProductSearchPage::ProductSearchPage(const ProductCatalogue* base, const QString& dataSource,
                                     Actions actions)
    : base_(base)
{
    const Form page(this);
    const Form query = page.row();
    text_ = query.text("EditRech", {}, {.anyCharacter = true});
    // Sends the text field's key presses through `eventFilter`, where Enter starts the search.
    text_->installEventFilter(this);
    query.button(
        "BitRech", tr("Chercher"), [this] { search(); }, "edit-find");
    ignoreCase_ = query.check("CBCasse", tr("Ignorer la casse"), true);
    locate_ = query.button("BtnSel", tr("Localiser"), std::move(actions.locate))
                  .tip(tr("Localiser le produit sélectionné çi dessous"));
    // Hidden until a search finds something; `showMatches` then decides at each search.
    locate_->hide();

    constexpr int classWidth = 130;
    constexpr int codeWidth = 90;
    constexpr int valueWidth = 150;
    std::vector<TColonne> columns{{tr("Classe"), classWidth}, {tr("Code"), codeWidth}};
    // Without a base there are no captions, and the grid keeps its three fixed columns. The order
    // here, class, code, captions, occurrence, must be that of the cells built in `findMatches`.
    for (const QString& caption : base ? base->matchCaptions() : QStringList())
        columns.push_back({caption, valueWidth});
    columns.push_back({tr("Occurrence"), valueWidth});
    results_ = page.add(new TCAOGrid(columns), "ST");
    results_->setSelectionBehavior(QAbstractItemView::SelectRows);
    results_->horizontalHeader()->setStretchLastSection(true);
    connect(results_, &TCAOGrid::doubleClicked, this, std::move(actions.choose));

    const Form foot = page.row();
    // Names the data source until the first search, whose result count then takes its place.
    summary_ = foot.label(dataSource.isEmpty() ? QString() : "( " + dataSource + " )", Tone::muted)
                   .named("LabelPB1");
    summary_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    summary_->setMinimumWidth(1); // A long text must not widen the dialog.
    foot.iconButton("SB2", "edit-copy", tr("Copier vers un tableur"),
                    [this] { results_->CopierVersTableur(); });
    foot.button("BitBtn5", tr("Sauver ( XLS )"), [this] { saveMatches(); });
}

void ProductSearchPage::saveMatches()
{
    // Static, so the same folder variable serves later pages too, after this dialog is gone.
    static QString lastFolder;
    const QString sought = text_->text();
    // The sought text goes into the proposed file name only if `NomFichierValide` accepts it;
    // otherwise the name is the plain one.
    const QString name =
        NomFichierValide(sought) ? tr("Recherche ( %1 )").arg(sought) : tr("Recherche");
    Workbook workbook;
    ExporterCAOGridDansFeuille(workbook, *results_);
    saveWorkbookAs(this, workbook, name, lastFolder);
}

bool ProductSearchPage::eventFilter(QObject*, QEvent* event)
{
    // The cast is valid for a key press alone. Other events give 0, which matches neither key and
    // passes through. Return is the main key, Enter the one on the keypad.
    const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    guarded([this] { search(); })();
    return true;
}

void ProductSearchPage::search()
{
    // An empty text stops here, before the list is cleared, so the former results stay on screen
    // and usable.
    if (text_->text().isEmpty()) {
        AfficherMessage(tr("L'occurrence à chercher ne peut être vide."));
        return;
    }
    ListProduitRech.clear();
    // Without a base the list stays empty, and `showMatches` reports that nothing was found.
    if (base_)
        findMatches(text_->text());
    showMatches();
}

void ProductSearchPage::findMatches(const QString& text)
{
    // One step per class, matching the `Inc` at the end of the outer loop. `base_` must not be
    // null here.
    Progress progress(tr("Recherche dans la base..."), int(base_->classes().size()));
    for (const QString& name : base_->classes()) {
        const ProductTable& table = base_->table(name);
        for (int row = 0; row < int(table.rows.size()); ++row) {
            // A row gives at most one match, even when several of its columns hold the text.
            const auto column = table.occurrence(row, text, ignoreCase_->isChecked());
            if (!column)
                continue;
            QStringList cells{name, table.code(row)};
            cells << base_->matchValues(table, row);
            // The last cell tells where the text was found, as the column's caption, a colon and
            // the whole cell text.
            cells << table.columns[*column].caption + ": " + table.rows[row][*column].text;
            // The match keeps the class name and the code, not the row number, so it can be found
            // again whatever order the product grid shows.
            ListProduitRech.push_back({name, table.code(row), *column, cells});
        }
        progress.Inc();
    }
}

void ProductSearchPage::showMatches()
{
    const Progress showing(tr("Affichage du résultat"), {.withBar = false});
    // Emptied first, then filled in list order: grid row n must be match n for `selectedMatch`.
    results_->setRowCount(0);
    for (const Match& match : ListProduitRech)
        results_->addRow(match.cells);
    locate_->setVisible(!ListProduitRech.empty());
    summary_->setText(ListProduitRech.empty()
                          ? tr("Aucune occurrence trouvée")
                          : tr("Nombre d'occurrences: %1").arg(ListProduitRech.size()));
}

const ProductSearchPage::Match* ProductSearchPage::selectedMatch() const
{
    // The pointer leads into the list, so it holds only until the next search clears it. A
    // negative row means that no line is current.
    if (results_->currentRow() >= 0)
        return &ListProduitRech.at(results_->currentRow());
    AfficherMessage(tr("Aucune ligne sélectionnée"));
    return nullptr;
}

} // namespace quimbel
