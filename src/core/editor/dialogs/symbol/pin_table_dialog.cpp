/*
 * Edits the pins through a grid that works on a copy of the list, pins_. RemplirGrille() writes
 * the copy into the grid and readGrid() takes it back by position, so row and pin order must agree
 * between the two. Sorting and OK both read the grid first; an import changes only the grid. The
 * caller's list is replaced in apply() alone.
 */
#include "core/editor/dialogs/symbol/pin_table_dialog.h"

#include "core/editor/workbooks/format_choice.h"
#include "core/editor/workbooks/grid_export.h"
#include "core/formats/workbook/workbook_file.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/text/number_text.h"
#include "core/model/symbol/parts/pin_list.h"
#include "core/widgets/grid/grid.h"

namespace quimbel {

namespace {
// These serve as grid column indexes, so their order must match the columns given to the TCAOGrid.
enum PinColumn { pinTitleColumn, pinNumberColumn, pinNameColumn, pinPriorityColumn };
constexpr int pinsByNumber = 1;
constexpr int pinsByName = 2;

/// Columns and rows, without the empty ones at the end.
QSize filledExtent(const Worksheet& sheet)
{
    QSize extent(0, 0);
    for (const auto& [row, cells] : sheet.rows) {
        for (const auto& [column, cell] : cells) {
            // Indexes start at 0, hence the + 1: a last filled cell at column 2, row 4 gives an
            // extent of 3 by 5. Gaps before it still count.
            if (!cell.isEmpty())
                extent = extent.expandedTo({column + 1, row + 1});
        }
    }
    return extent;
}
} // namespace

// result_ refers to the caller's list, which must outlive the dialog, while pins_ is the copy
// being edited.
TDlg128::TDlg128(QWidget* parent, TListBro& pins, const QString& fileName)
    : FormDialog(parent, "Dlg128", tr("Numéro & Nom des broches")), result_(pins), pins_(pins)
{
    setHelpTopic("Dlg128_NumeroNomBroche");
    using enum TNatureCol;
    grid_ = addPage(tr("Numéro et nom"))
                .add(new TCAOGrid({{tr("Numéro + Nom"), 130},
                                   {tr("Numéro"), 80, ncString_center, true},
                                   {tr("Nom"), 150, ncString_left, true},
                                   {tr("Priorité"), 80, ncString_center, true}}),
                     "CAOGrid");
    addAdvancedPage();
    addButton("SBXLS", tr("Sauver ( XLS )"),
              [this, fileName] { ExporterCAOGridTableur(*grid_, fileName); });
    rememberState();
    DossierXLS = state().LireTexte("dir");
    // The two labels were created without text, and later updates come only from a change of the
    // number box.
    AfficherColonnes();

    // Sorts before filling, since the rows take the order of pins_.
    TrierSelonOrdre(pins_, pinsByNumber);
    RemplirGrille();
}

void TDlg128::addAdvancedPage()
{
    const Form page = addPage(tr("Avancé"));
    const Form order = page.group(tr("Ordre ( Tri )")).row();
    order.button("BitBtn4", tr("Trier par numéro"), [this] { sortBy(pinsByNumber); });
    order.button("BitBtn5", tr("Trier par nom"), [this] { sortBy(pinsByName); });
    order.stretch();

    const Form source = page.group(tr("Modifier depuis un tableau"));
    numberColumn_ = source.number("SN1", tr("Colonne utilisée ( Numéro )"), {.min = 1, .max = 100});
    numberColumnLabel_ = source.label({}, Tone::muted).named("LabColNum");
    nameColumnLabel_ = source.label({}, Tone::muted).named("LabColNom");
    numberColumn_.onChange([this] { AfficherColonnes(); });
    const Form file = source.row(tr("Fichier à importer"));
    file.button("SpeedButton3", tr("Parcourir..."), [this] { importWorkbook(); });
    file.stretch();
}

void TDlg128::AfficherColonnes()
{
    const int column = numberColumn_->ValeurI();
    numberColumnLabel_.set(tr("Colonne du numéro: %1").arg(NumeroEnLettres(column)));
    // The name is read from the column just right of the number, so one setting places both.
    nameColumnLabel_.set(tr("Colonne du nom: %1").arg(NumeroEnLettres(column + 1)));
}

QString TDlg128::importFault(const Worksheet& sheet) const
{
    const QSize extent = filledExtent(sheet);
    if (extent.isEmpty())
        return tr("Une feuille vide ne peut pas être importée.");

    const QString cancelled = tr("\r\rL'importation du fichier est annulée.");
    const int column = numberColumn_->ValeurI();
    // The column counts from 1 and the name needs one more. With column 3, a width of 2 blames the
    // number column and a width of 3 the name column; a width of 4 passes.
    if (extent.width() <= column) {
        const QLabel* missing = extent.width() < column ? numberColumnLabel_ : nameColumnLabel_;
        return missing->text() + tr(": \rCette colonne est vide ou inexistante") + cancelled;
    }
    // Extra rows are accepted and ignored; fewer rows than pins are refused.
    if (extent.height() >= grid_->rowCount())
        return {};
    return tr("Le nombre de ligne est insuffisant: \r\rNombre de ligne: %1\rNombre de broche: %2")
               .arg(extent.height())
               .arg(grid_->rowCount()) +
           cancelled;
}

void TDlg128::importWorkbook()
{
    if (!numberColumn_->ValeurValide(true))
        return;
    const auto path = chooseFileToOpen(this, {.title = tr("Fichier à importer"),
                                              .filter = readableWorkbooksFilter(),
                                              .folder = folderOf(DossierXLS)});
    if (!path) {
        AfficherMessage(tr("L'importation du fichier est annulée"));
        return;
    }
    const auto workbook = readChosenWorkbook(this, *path);
    if (!workbook)
        return;
    // Only the first sheet is used. A workbook without sheets gives an empty one, which
    // importFault() then refuses.
    const Worksheet sheet = workbook->sheets.empty() ? Worksheet() : workbook->sheets.front();
    // Every check comes before the first cell is written, so a refused sheet leaves the grid as it
    // was.
    if (const QString fault = importFault(sheet); !fault.isEmpty()) {
        AfficherMessage(fault);
        return;
    }

    const auto textAt = [&](int column, int row) {
        const SheetCell* cell = sheet.cell(column, row);
        // A cell absent inside the extent shows as "!!" in the grid, where the user can see it
        // before OK.
        return cell ? cell->displayedText() : QStringLiteral("!!");
    };
    // From the user's count to an index: column 2 reads numbers at index 1 and names at index 2,
    // starting with the sheet's first row.
    const int column = numberColumn_->ValeurI() - 1;
    for (int row = 0; row < grid_->rowCount(); ++row) {
        grid_->setText(row, pinNumberColumn, textAt(column, row));
        grid_->setText(row, pinNameColumn, textAt(column + 1, row));
    }
    // Reached only after a successful import, so a cancelled or refused file does not replace the
    // remembered one.
    DossierXLS = *path;
    pages()->setCurrentIndex(0);
}

void TDlg128::saveState(DialogState& kept)
{
    FormDialog::saveState(kept);
    kept.EcrireTexte("dir", DossierXLS);
}

void TDlg128::RemplirGrille()
{
    // Drops the old rows first; otherwise each sort would append the pins again.
    grid_->setRowCount(0);
    for (const TBroche& pin : pins_)
        grid_->addRow(
            {pin.Num + " - " + pin.Nom, pin.Num, pin.Nom, pin.IsPrioritaire() ? "O" : "N"});
}

void TDlg128::readGrid()
{
    for (int row = 0; TBroche & pin : pins_) {
        pin.Num = grid_->text(row, pinNumberColumn);
        pin.Nom = grid_->text(row, pinNameColumn);
        // The row advances here, in the last read of the pass, so all three reads concern the same
        // pin.
        const QString priority = grid_->text(row++, pinPriorityColumn).toUpper();
        // Lower case is accepted too; other text leaves the pin's priority unchanged.
        if (priority == "O" || priority == "N")
            pin.TypeP = priority == "O" ? TTypeBrocheP::prPrioritaire : TTypeBrocheP::prNone;
    }
}

void TDlg128::sortBy(int key)
{
    // Saves what was typed into pins_ before the grid is rebuilt from it, or those edits would be
    // lost.
    readGrid();
    TrierSelonOrdre(pins_, key);
    RemplirGrille();
}

void TDlg128::apply()
{
    readGrid();
    result_ = pins_;
}

} // namespace quimbel
