/*
 * Shows a macro workbook as one read-only grid per sheet, saves it and runs the sheet of the
 * active tab. Opening reads the file into a Workbook, copies its cells into the grids and drops
 * it. Saving and running both rebuild a Workbook from the grids through workbookOfGrids(), so the
 * grids hold the working copy. ListCAOGrid and the tabs must keep the same order, because one
 * index serves both. session_ carries the path of the open file and lives on from one run to the
 * next.
 */
#include "macro_importer/macros/macro_tab.h"

#include "core/editor/workbooks/grid_export.h"
#include "core/formats/workbook/workbook_file.h"
#include "core/foundation/error.h"
#include "core/foundation/files/file_checks.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include "core/model/macro/macro_run.h"
#include "core/widgets/controls/elided_label.h"
#include "core/widgets/form/form.h"
#include "core/widgets/grid/grid.h"
#include "macro_importer/options/bravik_options.h"

#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QTabWidget>

namespace quimbel::bravik {

namespace {

constexpr int columnWidth = 150;
const QString noWorkbook = QStringLiteral("[ - - ]");

QString macroWorkbookFilter()
{
    return tr("Classeur XLSX|*.xlsx|Classeur XLS|*.xls|Classeur ODS|*.ods|Texte CSV|*.csv");
}

std::vector<TColonne> letteredColumns(int count)
{
    std::vector<TColonne> columns;
    for (int column = 0; column < count; ++column)
        columns.push_back({NumeroEnLettres(column + 1), columnWidth, TNatureCol::ncString_center});
    return columns;
}

TCAOGrid* gridOf(const Worksheet& sheet)
{
    // A sheet without columns still gets one: a columnCount of 0 gives 1, while 7 stays 7.
    auto* grid = new TCAOGrid(letteredColumns(std::max(sheet.columnCount, 1)));
    grid->setObjectName("CAOGrid");
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The rows must exist before the labels and texts below, which address them by index.
    grid->setRowCount(sheet.rowCount);
    QStringList numbers;
    for (int row = 0; row < sheet.rowCount; ++row)
        numbers << QString::number(row + 1);
    grid->setVerticalHeaderLabels(numbers);
    grid->verticalHeader()->setVisible(true);
    // Rows and cells come with their own indexes, so a position that the sheet lacks simply stays
    // blank in the grid.
    for (const auto& [row, cells] : sheet.rows) {
        for (const auto& [column, cell] : cells) {
            if (!cell.isEmpty())
                grid->setText(row, column, cell.rawText());
        }
    }
    return grid;
}

} // namespace

MacroTab::MacroTab(QWidget* parent) : QWidget(parent)
{
    setObjectName("TabMacro");
    const Form form(this);
    buildButtons(form.row());
    const Form file = form.row(tr("Fichier Macro"));
    path_ = file.add(new ElidedLabel(noWorkbook, Qt::ElideMiddle), "LabFichierMacroXLS");
    lastFile_ = form.add(new ElidedLabel({}, Qt::ElideMiddle), "LabLastFile");
    lastFile_->hide();
    sheets_ = form.add(new QTabWidget, "PCImport");
    sheets_->setMinimumHeight(300);
}

MacroTab::~MacroTab() = default;

void MacroTab::buildButtons(QWidget* row)
{
    const Form bar(row);
    bar.button(
        "BtnOpen", tr("Ouvrir..."), [this] { chooseAndOpen(); }, "document-open");
    reopen_ = bar.button(
        "BtnRouvrir", tr("Rouvrir"), [this] { reopen(); }, "document-open-recent");
    // Hovering over this button shows the last file; this call is what brings its events to
    // eventFilter().
    reopen_->installEventFilter(this);
    workbookButtons_ = {
        bar.button(
            "BitBtn2", tr("Sauver"), [this] { save(); }, "document-save"),
        bar.button(
            "BitBtn3", tr("Sauver sous"), [this] { chooseAndSaveAs(); }, "document-save-as"),
        bar.button(
            "BitBtn1", tr("Executer"), [this] { run(); }, "system-run"),
    };
    // Nothing is open yet; showPath() enables these after the first successful openWorkbook().
    for (QPushButton* button : workbookButtons_)
        button->setEnabled(false);
    bar.stretch();
}

// Shows lastFile_ while the pointer is over the reopen button. The events are only observed: the
// base class's result is returned, so the button still receives them.
bool MacroTab::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == reopen_ && event->type() == QEvent::Enter)
        BtnRouvrirMouseMove();
    else if (watched == reopen_ && event->type() == QEvent::Leave)
        BtnRouvrirMouseLeave();
    return QWidget::eventFilter(watched, event);
}

// The option and the disk are looked at on each entry, so the label follows a file opened, moved
// or deleted since the last one. A path whose file is gone is still shown, with a note that it
// cannot be found.
void MacroTab::BtnRouvrirMouseMove()
{
    const QString last = Option().DernierFichierXLSOuvert;
    if (last.isEmpty())
        lastFile_->setText(tr("Pas de dernier fichier à rouvrir"));
    else if (QFileInfo::exists(last))
        lastFile_->setText(reopen_->text() + ": " + last);
    else
        lastFile_->setText(last + ": " + tr("Ce fichier est introuvable"));
    lastFile_->show();
}

void MacroTab::BtnRouvrirMouseLeave()
{
    lastFile_->hide();
}

// The list is emptied before the pages are deleted, so that it holds no dangling pointers.
// removeTab() detaches a page without deleting it, hence the explicit delete.
void MacroTab::clearSheets()
{
    ListCAOGrid.clear();
    while (sheets_->count() > 0) {
        QWidget* page = sheets_->widget(sheets_->count() - 1);
        sheets_->removeTab(sheets_->count() - 1);
        delete page;
    }
}

// Both additions go at the end, which keeps ListCAOGrid[i] on tab i. The tab widget becomes the
// grid's parent and the list merely points to it.
void MacroTab::showSheet(const Worksheet& sheet)
{
    TCAOGrid* grid = gridOf(sheet);
    ListCAOGrid.push_back(grid);
    sheets_->addTab(grid, sheet.name);
}

void MacroTab::showPath()
{
    path_->setText(session_.FichierMacroXLS);
    path_->setStyleSheet("color: #008000; font-weight: bold;");
    for (QPushButton* button : workbookButtons_)
        button->setEnabled(FichierMacroOuvert);
}

// Replaces what is shown with the workbook at path. The old sheets go first, so a failed read
// leaves no tabs, while the session's path and the state of the buttons stay as they were. An
// Error from the reader is shown here and gives false.
bool MacroTab::openWorkbook(const QString& path)
{
    clearSheets();
    Workbook workbook;
    try {
        workbook = readWorkbook(path);
    } catch (const Error& failure) {
        AfficherBoiteMessage(failure.message(), MessageKind::Error);
        return false;
    }
    for (const Worksheet& sheet : workbook.sheets)
        showSheet(sheet);
    session_.FichierMacroXLS = path;
    FichierMacroOuvert = true;
    showPath();
    return true;
}

void MacroTab::chooseAndOpen()
{
    clearSheets();
    const auto path =
        chooseFileToOpen(this, {.title = tr("Ouvrir un fichier Macro"),
                                .filter = readableWorkbooksFilter(),
                                .folder = folderOf(Option().DernierFichierXLSOuvert)});
    // The path is remembered for reopen() only once the workbook has been read, so an unreadable
    // file does not replace the last good one.
    if (path && openWorkbook(*path))
        Option().DernierFichierXLSOuvert = *path;
}

// The path comes from the options and not from the session, so this also works right after the
// program starts. The option already holds the path and needs no update.
void MacroTab::reopen()
{
    const QString last = Option().DernierFichierXLSOuvert;
    if (last.isEmpty()) {
        AfficherMessage(tr("Pas de dernier fichier à rouvrir"));
        return;
    }
    if (!VerifierFichierExiste(last))
        return;
    openWorkbook(last);
}

// Builds the sheets from the grids' texts and names them after the tabs. Each row gets a cell for
// every column, blank ones included: a grid of 3 rows and 2 columns gives 3 rows of 2 cells. Only
// the text is set, so nothing else that a cell of the file held is carried over.
Workbook MacroTab::workbookOfGrids() const
{
    Workbook workbook;
    for (int index = 0; index < int(ListCAOGrid.size()); ++index) {
        const TCAOGrid& grid = *ListCAOGrid[index];
        Worksheet& sheet = workbook.addSheet(sheets_->tabText(index));
        for (int row = 0; row < grid.rowCount(); ++row) {
            std::vector<SheetCell> cells;
            for (int column = 0; column < grid.columnCount(); ++column)
                cells.push_back({.text = grid.text(row, column)});
            sheet.appendRow(std::move(cells));
        }
    }
    return workbook;
}

// Writes the grids to path and returns whether that worked. Failures are reported here, so callers
// need no message of their own.
bool MacroTab::writeTo(const QString& path)
{
    // After a failed or cancelled open the save buttons can be enabled with no grids left. Without
    // this check a workbook with no sheets would be written over the session's file.
    if (ListCAOGrid.empty()) {
        AfficherMessage(tr("Aucun fichier Macro à sauver."));
        return false;
    }
    try {
        writeWorkbook(workbookOfGrids(), path);
    } catch (const Error& failure) {
        AfficherBoiteMessage(failure.message(), MessageKind::Error);
        return false;
    }
    return true;
}

void MacroTab::save()
{
    writeTo(session_.FichierMacroXLS);
}

// The session takes the new path only after a successful write, and later saves then go there.
// DernierFichierXLSOuvert is left alone, so reopen() still means the last file opened.
void MacroTab::saveAs(const QString& path)
{
    if (!writeTo(path))
        return;
    session_.FichierMacroXLS = path;
    showPath();
}

void MacroTab::chooseAndSaveAs()
{
    // Checked before the dialog, so that the user is not asked for a name in vain; writeTo()
    // checks again for save() and for direct calls of saveAs().
    if (ListCAOGrid.empty()) {
        AfficherMessage(tr("Aucun fichier Macro à sauver."));
        return;
    }
    const auto path = chooseFileToSave(this, {.title = tr("Sauver le fichier Macro sous"),
                                              .filter = macroWorkbookFilter(),
                                              .folder = folderOf(session_.FichierMacroXLS),
                                              .fileName = fileNameOf(session_.FichierMacroXLS)});
    if (path)
        saveAs(*path);
}

// Runs the active sheet on a workbook rebuilt from all the grids. The session starts a new run
// first, even when no tab is open and nothing else follows.
void MacroTab::run()
{
    session_.startRun();
    const int active = sheets_->currentIndex();
    // currentIndex() is -1 when there are no tabs, which must not reach the index below.
    if (active < 0)
        return;
    // Read at each run, so a change in the options applies to the next one.
    session_.keepCellFormatting = Option().Macro.Macro_Transformer_Liaison_XLS;
    const Workbook shown = workbookOfGrids();
    // The sheets were added in tab order, so the tab index also picks the sheet: tab 2 is
    // shown.sheets[2].
    macro::runMacroSheet(session_, shown.sheets[active], sheets_->tabText(active));
}

} // namespace quimbel::bravik
