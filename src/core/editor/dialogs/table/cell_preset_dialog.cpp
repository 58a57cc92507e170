/*
 * Edits a model cell's alignments and margins and shows them on a sample table. The controls start
 * from the model, and edited() builds a new cell from them without touching it. The preview calls
 * edited() to dress the sample, and apply() calls it to overwrite the model, so both use the same
 * values.
 */
#include "core/editor/dialogs/table/cell_preset_dialog.h"

#include "core/editor/dialogs/table/table_preview.h"
#include "core/editor/dialogs/table/table_sides.h"
#include "core/model/table/table_grid.h"

namespace quimbel {

namespace {

/// Both alignments on one line and two margins a row, beside the preview.
constexpr int roomForTwoColumns = 1000;

/// The sample of three by three cells, with the model's looks in every one.
TTableau sampleWith(const TCase& model)
{
    // Only margins, alignments and font are copied, so the sample's cells keep their other
    // content.
    TTableau sample;
    Exemple(sample);
    for (TCase& cell : sample.ListCase) {
        cell.Marge = model.Marge;
        cell.AlignV = model.AlignV;
        cell.ZText.AlignH = model.ZText.AlignH;
        cell.ZText.Police = model.ZText.Police;
    }
    // Positions count from 0, so (1, 1) is the centre of the three by three cells. Bold is added
    // after the loop, which would otherwise overwrite it with the model's font.
    if (TCase* middle = sample.CaseALaPos(1, 1)) {
        middle->ZText.Line = {QObject::tr("Case Exemple")};
        middle->ZText.Police.Style |= int(TFontStyle::fsBold);
    }
    sample.Positionner();
    return sample;
}

} // namespace

CellPresetDialog::CellPresetDialog(QWidget* parent, const EditorHost& host, TCase& model,
                                   const QString& generatorCaption)
    : FormDialog(parent, "Dlg144", tr("Prédéfinir les paramètres des cases")), model_(model)
{
    QLabel* info = form()
                       .heading(tr("Toutes les cases du tableau (") + generatorCaption + ")")
                       .named("LabInfo");
    info->setStyleSheet("color: blue; text-decoration: underline;");
    const Form columns = form().row();
    TJppPageControl* tabs = columns.pageTree("TV");
    const Form text = tabs->page(tr(" Texte "));
    const Form alignments = text.row();
    alignH_ = alignments.alignment("CBaH", tr("Horizontal"), true).set(model.ZText.AlignH);
    alignV_ = addVerticalAlignment(alignments, model.AlignV);
    const Form margins = tabs->page(tr("Marge")).group(tr("Marge ( toutes les cases )"), 2);
    for (const TSens side : cellSides) {
        margins_[side] = margins
                             .millimetres("SN" + sideLetters[side], sideCaption(side),
                                          {.max = 1000, .defaultValue = 2})
                             .set(model.Marge[side]);
    }
    addTablePreview(this, columns.column(), host, [this] {
        return PreviewedTable{sampleWith(edited()), {}, false};
    });
    setMinimumWidth(roomForTwoColumns);
    setHelpTopic("Dlg144_ModifierCase");
}

// Begins with the model, so the font and all else without a control here pass through unchanged.
TCase CellPresetDialog::edited() const
{
    TCase cell = model_;
    cell.AlignV = alignV_.value(cell.AlignV);
    // The last entry sets left alignment here, whereas in TDlg144 it keeps the cell's own.
    cell.ZText.AlignH = alignH_->currentIndex() < alignH_->count() - 1
                            ? alignH_.value(cell.ZText.AlignH)
                            : alignLeft;
    for (const TSens side : cellSides)
        cell.Marge[side] = margins_[side].value(cell.Marge[side]);
    return cell;
}

void CellPresetDialog::apply()
{
    // Writes through the reference taken at construction, so the caller's cell must outlive the
    // dialog.
    model_ = edited();
}

} // namespace quimbel
