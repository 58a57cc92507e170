/*
 * Converts a model table cell to and from its stored text and lets the user edit it. Vertical
 * alignment and margins share one line, while horizontal alignment travels as a separate text. The
 * dialog works on its own copy of the cell, which apply() updates from the controls and cell()
 * returns.
 */
#include "core/editor/dialogs/reports/model_cell_dialog.h"

#include "core/editor/dialogs/table/table_sides.h"
#include "core/foundation/line_format/line_reader.h"
#include "core/foundation/line_format/line_writer.h"
#include "core/foundation/text/number_parsing.h"

namespace quimbel {
namespace {

constexpr int layoutSideMargin = 200;

// One description serves reading and writing, so the order of the calls in fields() is the stored
// format. The reserved places must stay, or the values after them would shift.
struct ModelCellLine {
    TAlignV AlignV = TAlignV::avCentre;
    Sides<int> Marge{0, 0, layoutSideMargin, layoutSideMargin};

    static void fields(auto& line, auto& self)
    {
        line(self.AlignV);
        line.reserved();
        line(self.Marge.H, self.Marge.B, self.Marge.D, self.Marge.G);
        line.reserved();
        line.reserved();
    }
};

} // namespace

TCase LireCaseModele(const QString& line, const QString& alignment)
{
    ModelCellLine read;
    if (!line.isEmpty()) {
        try {
            LineReader{line}(read);
        } catch (const FormatError&) {
            // The reader may have filled some fields before it threw; resetting them avoids a
            // half-read cell and gives centred text with the default margins.
            read = {};
        }
    }
    TCase cell;
    cell.AlignV = read.AlignV;
    cell.Marge = read.Marge;
    cell.ZText.AlignH = LireEntier(alignment).value_or(alignLeft);
    return cell;
}

QString TexteCaseModele(const TCase& cell)
{
    // Horizontal alignment is not part of this line, so the caller has to store it separately.
    return toLine(ModelCellLine{cell.AlignV, cell.Marge});
}

ModelCellDialog::ModelCellDialog(QWidget* parent, const TCase& cell)
    : FormDialog(parent, "Dlg144Modele", tr("Modifier une case")), cell_(cell)
{
    setHelpTopic("Dlg144_ModifierCase");
    form().note(tr("Paramètres des cases des futurs tableaux"));
    const Form text = addGroup(tr(" Texte "));
    alignH_ = text.alignment("CBaH", tr("Horizontal")).set(cell.ZText.AlignH);
    alignV_ = text.combo("CBaV", tr("Vertical"),
                         {{TAlignV::avCentre, tr("Centré")},
                          {TAlignV::avHaut, tr("Haut")},
                          {TAlignV::avBas, tr("Bas")}})
                  .set(cell.AlignV);
    const Form margins = addGroup(tr("Marge"), 2);
    for (const TSens side : cellSides) {
        margins_[side] = margins
                             .millimetres("SN" + sideLetters[side], sideCaption(side),
                                          {.max = 1000, .decimals = 2})
                             .set(cell.Marge[side]);
    }
}

void ModelCellDialog::apply()
{
    // The present value is passed along as the fallback for a control that gives none.
    cell_.ZText.AlignH = Control(alignH_).value(cell_.ZText.AlignH);
    cell_.AlignV = Control(alignV_).value(cell_.AlignV);
    for (const TSens side : cellSides)
        cell_.Marge[side] = Control(margins_[side]).value(cell_.Marge[side]);
}

} // namespace quimbel
