/*
 * Lets the user edit the cell texts of a table in a grid, align whole columns, fill neighbouring
 * cells with successive spreadsheet links and save the grid as a workbook. Edits stay in the grid
 * until `apply` writes them into `table_`, which `Tab` gives out; `validate` therefore checks the
 * texts of the grid, not those of the table. ActiveCol and ActiveRow carry the last changed cell
 * from the grid's signal to the link filling, and ListCol carries the aligned columns to `apply`.
 */
#include "core/editor/dialogs/table/table_grid_dialog.h"

#include "core/editor/dialogs/symbol/text_code_panel.h"
#include "core/editor/dialogs/table/table_editing_grid.h"
#include "core/editor/host/editor_host.h"
#include "core/editor/workbooks/grid_export.h"
#include "core/formats/workbook/workbook.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/line_format/forbidden_characters.h"
#include "core/foundation/text/number_text.h"
#include "core/model/product/spreadsheet_link.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QSignalBlocker>

namespace quimbel {

// `table_` is declared before `grid_` in the class, so it already holds the moved table when the
// grid is built from it. Swapping the two members would hand the grid a table that is not yet
// constructed.
TDlg181::TDlg181(const EditorHost& host, TTableau table)
    : FormDialog(host.widget(), "Dlg181", tr("Editer un tableau")), table_(std::move(table)),
      grid_(new TableEditingGrid(table_))
{
    constexpr QSize gridSize(640, 360);
    grid_->setMinimumSize(gridSize);
    form().add(grid_, "NG");
    FieldCodePanel* code = form().add(new FieldCodePanel(host), "PanXLSInfo");
    code->analyse({}, nullptr);
    // The changed cell becomes the starting point of `fillWithLinks`. With the code panel as
    // context object, the connection ends when the panel is destroyed, so the lambda cannot reach
    // a deleted panel.
    connect(grid_, &QTableWidget::itemChanged, code, [this, code](const QTableWidgetItem* item) {
        ActiveCol = item->column();
        ActiveRow = item->row();
        setWindowTitle(item->text());
        code->analyse(item->text(), nullptr);
    });

    const Form tools = form().row();
    tools.button("BtnGauche", tr("Gauche"), [this] { alignColumns(Qt::AlignLeft); })
        .tip(tr("Alignement gauche ( colonne entière )"));
    tools.button("BtnCentre", tr("Centré"), [this] { alignColumns(Qt::AlignHCenter); })
        .tip(tr("Alignement centré ( colonne entière )"));
    tools.button("BtnDroit", tr("Droit"), [this] { alignColumns(Qt::AlignRight); })
        .tip(tr("Alignement droit ( colonne entière )"));
    tools.separator();
    tools.iconButton("BtnInc1", "go-next", tr("Incrémenter 4 colonnes à droite"),
                     [this] { fillWithLinks(true, 4); });
    tools.iconButton("BtnInc2", "go-down", tr("Incrémenter 4 lignes dessous"),
                     [this] { fillWithLinks(false, 4); });
    // The full column count is more than can fit to the right of a cell; `fillWithLinks` stops at
    // the edge of the grid, so no exact count is needed here.
    tools.iconButton("BtnInc3", "go-last", tr("Incrémenter les colonnes à droite [ Toutes ]"),
                     [this] { fillWithLinks(true, grid_->columnCount()); });
    tools.iconButton("BtnInc4", "go-bottom", tr("Incrémenter les lignes dessous [ Toutes ]"),
                     [this] { fillWithLinks(false, grid_->rowCount()); });
    tools.stretch();
    const auto fit = tools.check("CBLargeur", tr("Largeur colonne Max"));
    fit.onChange([this, fit] {
        grid_->horizontalHeader()->setSectionResizeMode(
            fit->isChecked() ? QHeaderView::Stretch : QHeaderView::Interactive);
    });
    const auto asText = form().check("CBTexte", tr("Formater les cellules ( Texte )"));
    InitialDirExportXLS = state().LireTexte("ExportXLS", folderOf(host.document().FileName));
    addButton("BtnXLS", tr("Sauver ( XLS )"), [this, asText, file = host.document().FileName] {
        Workbook workbook;
        grid_->ExporterGrilleTableauDansFeuille(workbook, asText->isChecked());
        saveWorkbookAs(this, workbook, QFileInfo(file).completeBaseName(), InitialDirExportXLS);
    });
    setHelpTopic("Dlg181_EditerTableau");
    rememberState({.placement = true});
}

void TDlg181::saveState(DialogState& kept)
{
    FormDialog::saveState(kept);
    kept.EcrireTexte("ExportXLS", InitialDirExportXLS);
}

void TDlg181::alignColumns(Qt::Alignment alignment)
{
    const QList<QTableWidgetSelectionRange> ranges = grid_->selectedRanges();
    if (ranges.isEmpty())
        return;
    // Several ranges are merged into one span from the leftmost to the rightmost column, gaps
    // included: with columns 1 and 4 selected, columns 1, 2, 3 and 4 are aligned.
    int left = ranges.front().leftColumn();
    int right = ranges.front().rightColumn();
    for (const QTableWidgetSelectionRange& range : ranges) {
        left = std::min(left, range.leftColumn());
        right = std::max(right, range.rightColumn());
    }
    if (left < 0 || right >= grid_->columnCount())
        return;
    for (int column = left; column <= right; ++column) {
        grid_->setColumnAlignment(column, alignment);
        // `apply` passes this list on when it carries the alignments into the table, so a column
        // missing here would not be named there.
        ListCol.AjouterSiNouveau(column);
    }
}

void TDlg181::fillWithLinks(bool rightward, int count)
{
    // Before any edit, the cell that the user stands on is the one meant.
    if (ActiveCol < 0 || ActiveRow < 0) {
        if (grid_->currentColumn() < 0 || grid_->currentRow() < 0) {
            AfficherMessage(tr("Choisir d'abord une case du tableau"), MessageKind::Warning);
            return;
        }
        ActiveCol = grid_->currentColumn();
        ActiveRow = grid_->currentRow();
    }
    const QString text = grid_->text(ActiveRow, ActiveCol);
    const auto links = DevelopperLienXLS(text, rightward, !rightward, count);
    if (!links) {
        AfficherMessage(text + ": " + tr("Ce texte n'est pas un lien XLS valide"),
                        MessageKind::Warning);
        return;
    }
    // The loop reads ActiveCol and ActiveRow at each step. If a written cell raised itemChanged,
    // the handler set in the constructor would move them to that cell and the next link would land
    // in the wrong place.
    const QSignalBlocker quiet(grid_);
    for (int k = 0; k < links->size(); ++k) {
        const int column = rightward ? ActiveCol + k + 1 : ActiveCol;
        const int row = rightward ? ActiveRow : ActiveRow + k + 1;
        // With 6 columns and ActiveCol at 2, a rightward fill writes columns 3, 4 and 5; at k = 3
        // the column would be 6, so the remaining links are dropped.
        if (column >= grid_->columnCount() || row >= grid_->rowCount())
            break;
        grid_->setText(row, column, links->at(k));
    }
    grid_->viewport()->update();
}

bool TDlg181::validate()
{
    for (const TCase& cell : table_.ListCase) {
        // Cells are looked up by their own position, row first. Positions count from 0 while the
        // message counts from 1: a cell at X 2, Y 4 is reported with column number 3, put into
        // letters, and row 5. The first faulty cell ends the check.
        const QString text = grid_->text(cell.Pos.Y, cell.Pos.X);
        if (TexteSansCaractereInterdit(text))
            continue;
        const QString position =
            QString("[%1,%2]").arg(NumeroEnLettres(cell.Pos.X + 1)).arg(cell.Pos.Y + 1);
        return refuse(TexteCaracteresInterditsCellule(text, position), grid_);
    }
    return true;
}

void TDlg181::apply()
{
    // Texts and alignments go into the table first, since each cell then places its text; doing
    // that earlier would place the old content.
    grid_->RemplirTableauDepuisGrille(table_);
    grid_->AppliquerAlignementColonnes(table_, ListCol);
    for (TCase& cell : table_.ListCase)
        cell.PositionnerTexte();
}

} // namespace quimbel
