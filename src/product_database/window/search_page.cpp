/*
 * Searches the product classes for a text, lists the hits in a grid, and can open a hit in the
 * product table or save grids as workbooks. search() drives the sequence: readResults() fills
 * results_, then showResults() copies it to the grid in the same order, so a grid row number also
 * serves as an index into results_. locate() depends on that match to go from a row to its class,
 * product row and column. Both exports end in the same save call and share exportFolder_, which
 * receives a default folder when it is still empty.
 */
#include "core/editor/workbooks/grid_export.h"
#include "core/formats/workbook/workbook.h"
#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/error.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/controls/page_control.h"
#include "core/widgets/grid/grid.h"
#include "product_database/grid/table_model.h"
#include "product_database/window/database_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

namespace quimbel::dusquel {

namespace {

constexpr int resultColumnWidth = 100;
// Fallback for locate() when the table has no column named CODE.
constexpr int codeColumn = 0;

// The order must match the cells showResults() adds: class, code, manufacturer, description,
// occurrence. That is why product column 2 comes before column 1 here.
std::vector<TColonne> resultColumns()
{
    return {{tr("Classe"), resultColumnWidth},
            {productColumn(0).Col_Lab, resultColumnWidth},
            {productColumn(2).Col_Lab, resultColumnWidth},
            {productColumn(1).Col_Lab, 2 * resultColumnWidth},
            {tr("Occurrence"), 2 * resultColumnWidth}};
}

SheetCell cellOf(const QVariant& value)
{
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (isNumber && value.typeId() != QMetaType::QString)
        return {.number = number};
    return {.text = value.toString()};
}

} // namespace

// The button handlers capture only this and read the members when clicked, so the copy button may
// refer to resultGrid_ although the grid is created last. Locating and exporting start hidden, and
// showResults() reveals them once there are hits.
void TChild::buildSearchPage(const Form& page)
{
    page.heading(tr("Recherche"));
    const Form row = page.row();
    searchText_ = row.text("EditRech", {});
    row.button(
        "BitRech", tr("Chercher"), [this] { search(); }, "edit-find");
    ignoreCase_ = row.check("CBCasse", tr("Ignorer la casse"), true);
    locate_ = row.button("BtnSel", tr("Localiser"), [this] { locate(); });
    locate_->setToolTip(tr("Localiser le produit sélectionné çi dessous"));
    locate_->hide();
    exportResults_ = row.button("BtnXLS3", tr("Sauver ( XLS )"), [this] { exportResults(); });
    row.iconButton("SB2", "edit-copy", tr("Copier vers un tableur"),
                   [this] { resultGrid_->CopierVersTableur(); });
    exportResults_->hide();
    const Form progressRow = page.row();
    progressLabel_ = progressRow.label({}).named("LabelPB0");
    progress_ = progressRow.add(new QProgressBar, "PB").get();
    showProgress(false);
    resultLabel_ = page.label("- -");
    resultLabel_->setObjectName("LabelPB1");
    resultGrid_ = page.add(new TCAOGrid(resultColumns()), "ST");
    // A double click reaches locate() without the button, so locate() has to check the row itself.
    connect(resultGrid_, &QTableWidget::cellDoubleClicked, this, [this] { locate(); });
}

// Runs synchronously in two phases that share one progress bar: first one step per class read,
// then one step per result displayed. Every path after the empty-text test reaches the end, where
// the progress row is hidden and the cursor restored.
void TChild::search()
{
    const QString text = searchText_->text();
    if (text.isEmpty()) {
        AfficherMessage(tr("L'occurrence à chercher ne peut être vide."));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    showProgress(true);
    progressLabel_->setText(tr("Recherche dans la base..."));
    resultLabel_->clear();
    progress_->setRange(0, int(classes_.size()));
    progress_->setValue(0);
    // Lets the window paint the progress row before the blocking work begins.
    QApplication::processEvents();
    // Cleared before reading, so that without a base, or after a failed read, showResults() finds
    // an empty list rather than the previous hits.
    results_.clear();
    if (base_)
        readResults(text);
    progressLabel_->setText(tr("Affichage du résultat"));
    QApplication::processEvents();
    showResults();
    showProgress(false);
    QApplication::restoreOverrideCursor();
}

// Replaces results_ only if the whole search succeeds: when ChercherDansClasses throws, the
// assignment does not happen and results_ stays as search() left it, empty. The error is shown
// here and goes no further, so search() can still tidy up.
void TChild::readResults(const QString& text)
{
    try {
        results_ = ChercherDansClasses(*base_, classes_, text, ignoreCase_->isChecked(),
                                       [this](int classIndex) {
                                           // The index counts from 0, so one is added: with 4
                                           // classes the last call passes 3 and fills the bar at
                                           // 4.
                                           progress_->setValue(classIndex + 1);
                                           QApplication::processEvents();
                                       });
    } catch (const Error& failure) {
        // Override cursors form a stack in Qt. The wait cursor is removed while the message is
        // open, then pushed again so that the restore at the end of search() still has its
        // counterpart.
        QApplication::restoreOverrideCursor();
        AfficherBoiteMessage(failure.message());
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
}

void TChild::showProgress(bool shown)
{
    progressLabel_->setVisible(shown);
    progress_->setVisible(shown);
}

void TChild::showResults()
{
    resultGrid_->setColumns(resultColumns());
    // Starts the second phase, in which the bar counts results instead of classes.
    progress_->setRange(0, int(results_.size()));
    progress_->setValue(0);
    for (const SearchResult& result : results_) {
        resultGrid_->addRow({result.productClass, result.product.Code, result.product.Fabricant,
                             result.product.Description, result.occurrence()});
        progress_->setValue(progress_->value() + 1);
        QApplication::processEvents();
    }
    const bool found = !results_.empty();
    resultLabel_->setText(found ? tr("Nombre d'occurrences: ") + QString::number(results_.size())
                                : tr("Aucune occurrence trouvée"));
    locate_->setVisible(found);
    exportResults_->setVisible(found);
}

// Goes from the selected hit to its cell in the product table. The page is switched first, so a
// class or product that can't be found any more leaves the user on the product page with no cell
// selected by this method.
void TChild::locate()
{
    // Relies on the grid keeping its rows in the order showResults() added them. currentRow() is
    // -1 when nothing is selected.
    const int row = resultGrid_->currentRow();
    if (row < 0 || row >= int(results_.size())) {
        AfficherMessage(tr("Aucune ligne sélectionnée"));
        return;
    }
    const SearchResult& result = results_[row];
    pages_->setCurrentPage(productPage_);
    // MatchFixedString compares the whole text without regard to case, so the list's own spelling,
    // not the result's, is passed on to SelectionnerClasse().
    const auto items = classList_->findItems(result.productClass, Qt::MatchFixedString);
    if (items.isEmpty())
        return;
    classList_->setCurrentItem(items.front());
    SelectionnerClasse(items.front()->text());
    const auto codeColumnOfTable = products_->table().columnIndex(u"CODE");
    const auto found =
        products_->findRow(codeColumnOfTable.value_or(codeColumn), result.product.Code);
    if (!found)
        return;
    // The product may be found at a row the model has not yet exposed to the view. With 100 rows
    // loaded and a hit at row 250, fetching continues until rowCount() exceeds 250 or nothing
    // remains; before that, index() could not give a valid index.
    while (products_->rowCount() <= *found && products_->canFetchMore({}))
        products_->fetchMore({});
    const auto column = products_->table().columnIndex(productColumnNames[result.column]);
    const QModelIndex index = products_->index(*found, column.value_or(0));
    productGrid_->setCurrentIndex(index);
    productGrid_->scrollTo(index);
    productGrid_->setFocus();
}

void TChild::exportResults()
{
    Workbook workbook;
    ExporterCAOGridDansFeuille(workbook, *resultGrid_);
    const QString text = searchText_->text();
    // The searched text becomes part of the proposed name only if it can be used in a file name:
    // "abc" gives "Recherche ( abc )", otherwise the name is plain "Recherche".
    const QString name = NomFichierValide(text) ? "Recherche ( " + text + " )" : "Recherche";
    if (exportFolder_.isEmpty())
        exportFolder_ = DossierDocumentsPublicsSuite();
    saveWorkbookAs(this, workbook, name, exportFolder_);
}

// Writes a title row from the column names, then one row per record, keeping numbers as numeric
// cells through cellOf().
void TChild::exportModel(const TableModel& model, const QString& name)
{
    Workbook workbook;
    Worksheet& sheet = workbook.addSheet();
    std::vector<SheetCell> titles;
    for (const QString& column : model.table().columns)
        titles.push_back({.text = column});
    sheet.appendRow(std::move(titles));
    // totalRows() is used rather than rowCount(), which locate() treats as covering just the rows
    // fetched so far.
    for (int row = 0; row < model.totalRows(); ++row) {
        std::vector<SheetCell> cells;
        for (const QVariant& value : model.rowAt(row))
            cells.push_back(cellOf(value));
        sheet.appendRow(std::move(cells));
    }
    if (exportFolder_.isEmpty())
        exportFolder_ = DossierDocumentsPublicsSuite();
    saveWorkbookAs(this, workbook, name, exportFolder_);
}

} // namespace quimbel::dusquel
