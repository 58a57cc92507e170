/*
 * Lets the user edit a document's revisions in a grid and turns them into a report table. The grid
 * is a working copy: fillGrid() reads ListRev into it, the list buttons change only its rows, and
 * writeChoices() turns the rows back into a list. fillReport() takes the revisions from the
 * document it is given, not from the grid, so the choices must have been written there first.
 * Numbers are never stored; they follow from row positions and are recomputed by renumber().
 * Refreshing the date fields is the exception that edits the document at once.
 */
#include "core/editor/dialogs/reports/revision_list_dialog.h"

#include "core/editor/host/edit.h"
#include "core/editor/host/editor_host.h"
#include "core/editor/workbooks/grid_export.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/text/date_text.h"
#include "core/model/document/field_text.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/reports/revision_list.h"
#include "core/widgets/grid/grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>

namespace quimbel {
namespace {

// Indices of the grid's columns. They must follow the order of gridColumns() and of the cells in
// fillGrid(); removeSelected() also relies on date to subject being one unbroken range.
enum RevisionColumn { numberColumn, dateColumn, authorColumn, subjectColumn };

// Widths in the generated table, in the order number, date, author, subject; the grid on screen
// has its own in gridColumns().
const std::vector<int> revisionWidths{20, 30, 40, 70};
/// Each column shows what its caption says until the user chooses otherwise.
const std::array<int, 4> revisionContents{0, 3, 4, 5};

// A function rather than a constant, so that the text is translated when the dialog is built and
// not during static initialisation, before a translator can be installed.
QString revisionTitle()
{
    return QObject::tr("Liste des révisions");
}

// Only the number column is not editable, since renumber() would overwrite whatever was typed
// there. copyGrid() calls this again for its line of titles.
std::vector<TColonne> gridColumns()
{
    return {{.title = QObject::tr("N°"), .width = 20},
            {.title = QObject::tr("Date"), .width = 100, .editable = true},
            {.title = QObject::tr("Auteur"), .width = 100, .editable = true},
            {.title = QObject::tr("Objet"), .width = 330, .editable = true}};
}

} // namespace

// The order of the steps matters: the grid and the letters box must exist before fillGrid(), which
// ends in renumber() and reads both.
TDlg130::TDlg130(EditorHost& host)
    : GeneratorDialog(host, {.name = "Dlg130",
                             .title = tr("Liste des révisions"),
                             .helpTopic = "Dlg130_Revision",
                             .layout = {.nature = TNatureObjet::noZV_ListeRevision,
                                        .kind = TTypeNatureFolioGenere::fgListeFolio,
                                        .sample = tr("Révision"),
                                        .maximumRows = tr("Imposée  (maximum)"),
                                        .strictRows = tr("Imposé (strict)"),
                                        .newFolioButton = "Button6",
                                        .titlesBelow = true,
                                        .onVisibleFolio = true,
                                        .atOrigin = true},
                             .tableName = tr("Revision"),
                             .databaseSuffix = revisionTitle(),
                             .previewCount = tr("Nombre de tableau Liste des révisions: %1"),
                             .checkShowsCounts = false,
                             .previewRemovesEarlier = true})
{
    T.Titre = revisionTitle();
    addListPage(addPage(tr("Liste"), "view-history"));
    // Captions, widths and titles are parallel lists of four, one entry per column. The content
    // code is the choice itself, whatever the column.
    columns_ =
        new ReportColumnsPage(host, layout(),
                              {.captions = {tr("Colonne Numéro"), tr("Colonne Date"),
                                            tr("Colonne Auteur"), tr("Colonne Objet")},
                               .names = {"CBCol", "CBo", "SN", "Edit"},
                               .firstNumber = 1,
                               .widths = revisionWidths,
                               .titles = {tr("Numéro"), tr("Date"), tr("Auteur"), tr("Objet")},
                               .presentColumns = 4,
                               .contentCode = [](int, int choice) { return choice; },
                               .quantity = false,
                               .sorts = 0,
                               .reverse = false,
                               .pageName = tr("Tableau")});
    addPage(tr("Tableau"), "view-list-details").add(columns_);
    const Form advanced = addPage(tr("Avancé"), "configure");
    advanced.add(&layout());
    addOptions(advanced);
    addActions({.copy = "BitBtn5", .check = {}});
    // OK only writes the revisions, because generatesOnOk() is false here, so laying the table
    // needs a button of its own.
    addButton(
        "BitBtn4", tr("Générer le tableau"), [this] { acceptGenerating(); }, "insert-table")
        ->setToolTip(tr("Ecrire les révisions et générer le tableau"));

    // The default contents go in before rememberState(), so that they do not overwrite what it
    // brings back.
    for (int column = 0; column < columns_->columnCount(); ++column)
        columns_->setContents(column, revisionContentLabels(), revisionContents[column], true);
    rememberState();
    layout().load(state(), true);
    // Set after rememberState(), so the host's option decides whether letters are used, not the
    // dialog's remembered state.
    letters_->setChecked(host.options().RevisionLettre);
    fillGrid();
    columns_->updateEnabling();
}

// The buttons work on the grid alone, and copying or saving takes its current rows, including
// those not yet written to the document.
void TDlg130::addListPage(const Form& page)
{
    grid_ = page.add(new TCAOGrid(gridColumns()), "CAOGrid");
    const Form buttons = page.row();
    buttons.button("SB1", tr("Ajouter"), [this] { addRevision(); });
    buttons.button("Sb2", tr("Supprimer dernière"), [this] { removeLast(); });
    buttons.button("SB3", tr("Supprimer sélectionnée"), [this] { removeSelected(); });
    buttons.stretch();
    buttons.button("SB4", tr("Copier"), [this] { copyGrid(); });
    buttons.button("SBXLS", tr("Sauver ( XLS )"), [this] { saveGrid(); });
}

void TDlg130::addOptions(const Form& page)
{
    const Form numbers = page.group(tr("Révisions"));
    letters_ = numbers.check("CBRevL", tr("Utiliser des lettres (A, B, C...)"));
    // Switching between letters and digits rewrites the whole number column at once.
    Control(letters_).onChange([this] { renumber(); });
    const Form dates = numbers.row();
    QLabel* label = dates.label(tr("Champ Date de révision")).named("LabCh");
    QPushButton* refresh =
        dates.button("BtnCh", tr("Actualiser maintenant"), [this] { refreshDates(); });
    dates.stretch();
    // One updatable date field, in the folios or in ListT, is enough to enable the refresh. This
    // is worked out once, when the page is built.
    const bool updatable = document().folios().NbChampDateActualisable() > 0 ||
                           document().ListT.NbChampDateActualisable() > 0;
    label->setEnabled(updatable);
    refresh->setEnabled(updatable);
}

bool TDlg130::letters() const
{
    return letters_->isChecked();
}

// Replaces all rows by the document's revisions. The first cell is left empty because the closing
// renumber() fills it.
void TDlg130::fillGrid()
{
    grid_->setRowCount(0);
    for (const TRevision& revision : document().ListRev)
        grid_->addRow({{}, revision.Date, revision.Auteur, revision.Objet});
    // An empty list still shows one blank row to type in. Having no date, it is dropped by
    // writeChoices() unless the user fills it.
    if (grid_->rowCount() == 0)
        grid_->addRow();
    renumber();
}

// A number depends only on the row's position and the letters box, so this must run after a change
// that moves rows or adds one.
void TDlg130::renumber()
{
    for (int row = 0; row < grid_->rowCount(); ++row)
        grid_->setText(row, numberColumn, revisionNumber(row, letters()));
}

// The new row goes in with the current date in the folder's format, which already makes it count
// as a revision in writeChoices(); author and subject stay blank.
void TDlg130::addRevision()
{
    const int row = grid_->addRow();
    grid_->setText(row, dateColumn,
                   formatDateTime(OptionDossier.FormatDate, QDateTime::currentDateTime()));
    renumber();
}

// No renumbering is needed: the rows that remain keep their positions.
void TDlg130::removeLast()
{
    if (grid_->rowCount() > 0)
        grid_->setRowCount(grid_->rowCount() - 1);
}

void TDlg130::removeSelected()
{
    if (grid_->rowCount() == 0)
        return;
    // The only row is blanked instead of removed, so the grid keeps a line to type in; its number
    // cell is left alone.
    if (grid_->rowCount() == 1) {
        for (int column = dateColumn; column <= subjectColumn; ++column)
            grid_->setText(0, column, {});
    } else {
        // A negative current row, as when none is selected, becomes 0 and so means the first row.
        const int row = std::max(0, grid_->currentRow());
        grid_->removeRow(row);
    }
    renumber();
}

// Each cell is followed by a tab, the last one too, and each line ends in a carriage return; the
// titles form the first line.
void TDlg130::copyGrid()
{
    QString text;
    for (const TColonne& column : gridColumns())
        text += column.title + '\t';
    text += '\r';
    for (int row = 0; row < grid_->rowCount(); ++row) {
        for (int column = 0; column < grid_->columnCount(); ++column)
            text += grid_->cell(row, column)->text() + '\t';
        text += '\r';
    }
    QApplication::clipboard()->setText(text);
}

void TDlg130::saveGrid()
{
    ExporterCAOGridTableur(*grid_, document().FileName);
}

void TDlg130::refreshDates()
{
    // A button that acts at once is an undo step of its own.
    Edit<EditorHost> edit(host(), tr("Actualiser maintenant"));
    ActualiserTexteChamp_Actualisable(edit.document());
    edit.commitIfChanged();
    FichierSale_ = true;
}

// Only the column choices are checked. The grid needs no check, as rows without a date are simply
// left out on writing.
bool TDlg130::validate()
{
    return refuseWith(columns_->validate());
}

void TDlg130::writeChoices(FolioDocument& target)
{
    // Rows without a date are no revisions.
    TListRevision revisions;
    // With dates in rows 0 and 2 but none in row 1, two revisions are written, and the one from
    // row 2 takes the second position and its number.
    for (int row = 0; row < grid_->rowCount(); ++row) {
        const QString date = grid_->cell(row, dateColumn)->text();
        if (date.isEmpty())
            continue;
        revisions.push_back({.Date = date,
                             .Auteur = grid_->cell(row, authorColumn)->text(),
                             .Objet = grid_->cell(row, subjectColumn)->text()});
    }
    target.ListRev = std::move(revisions);
    target.RevLe = letters();
    // The target may be another document than the host's; the host's option changes only when its
    // own document is written.
    if (&target == &host().document())
        host().options().RevisionLettre = letters();
}

// The result is kept in a member because a reference to it is returned; a later call reuses the
// same table.
const TTabString& TDlg130::fillReport(const FolioDocument& source, TModeGeneration)
{
    journal().Titre(tr("Création du tableau"));
    ListeRevisions(source, columns_->settings(), T);
    return T;
}

} // namespace quimbel
