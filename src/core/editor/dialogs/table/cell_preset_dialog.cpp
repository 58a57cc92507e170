#include "core/editor/dialogs/table/cell_preset_dialog.h"

#include "core/editor/dialogs/table/table_preview.h"
#include "core/editor/dialogs/table/table_sides.h"
#include "core/foundation/line_format/line_reader.h"
#include "core/foundation/line_format/line_writer.h"
#include "core/model/table/table_grid.h"

namespace quimbel {

namespace {

constexpr auto cellKey = "case";
constexpr auto alignKey = "align";

/// The sample of three by three cells, with the model's looks in every one.
TTableau sampleWith(const TCase& model)
{
    TTableau sample;
    Exemple(sample);
    for (TCase& cell : sample.ListCase) {
        cell.Marge = model.Marge;
        cell.AlignV = model.AlignV;
        cell.ZText.AlignH = model.ZText.AlignH;
        cell.ZText.Police = model.ZText.Police;
    }
    if (TCase* middle = sample.CaseALaPos(1, 1)) {
        middle->ZText.Line = {QObject::tr("Case Exemple")};
        middle->ZText.Police.Style |= int(TFontStyle::fsBold);
    }
    sample.Positionner();
    return sample;
}

} // namespace

CellPresetDialog::CellPresetDialog(const EditorHost& host, TCase& model,
                                   const QString& generatorForm, const QString& generatorCaption)
    : FormDialog(nullptr, "Dlg144", tr("Prédéfinir les paramètres des cases")), model_(model),
      generatorForm_(generatorForm)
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
    setHelpTopic("Dlg144_ModifierCase");
}

TCase CellPresetDialog::edited() const
{
    TCase cell = model_;
    cell.AlignV = alignV_.value(cell.AlignV);
    cell.ZText.AlignH = alignH_->currentIndex() < alignH_->count() - 1
                            ? alignH_.value(cell.ZText.AlignH)
                            : alignLeft;
    for (const TSens side : cellSides)
        cell.Marge[side] = margins_[side].value(cell.Marge[side]);
    return cell;
}

void CellPresetDialog::apply()
{
    model_ = edited();
    DialogState kept(generatorForm_);
    kept.EcrireTexte(cellKey, toLine(model_.Pos, model_.Marge.H, model_.Marge.B, model_.Marge.D,
                                     model_.Marge.G, model_.AlignV, 0));
    kept.EcrireEntier(alignKey, model_.ZText.AlignH);
}

TCase LireCasePredefinie(const QString& generatorForm)
{
    const DialogState kept(generatorForm);
    TCase cell;
    const QString line = kept.LireTexte(cellKey);
    if (!line.isEmpty()) {
        try {
            LineReader reader(line);
            reader(cell.Pos, cell.Marge.H, cell.Marge.B, cell.Marge.D, cell.Marge.G, cell.AlignV);
        } catch (const Error&) {
            cell = TCase(); // A damaged setting gives the default cell.
        }
    }
    cell.ZText.AlignH = kept.LireEntier(alignKey, alignLeft);
    return cell;
}

} // namespace quimbel
