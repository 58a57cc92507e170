/*
 * Supplies the controls with which table dialogs pick cell sides and a vertical alignment.
 * Captions and ticks are listed in the order H, B, D, G, the same as `sideLetters`, and must keep
 * it to match their sides.
 */
#include "core/editor/dialogs/table/table_sides.h"

#include "core/foundation/text/translate.h"

namespace quimbel {

QString sideCaption(TSens side)
{
    return Sides<QString>{tr("Haute"), tr("Basse"), tr("Droite"), tr("Gauche")}[side];
}

Sides<Control<QCheckBox>> addSideBoxes(Form form)
{
    const auto all = form.check("CBT", tr("Toutes"));
    const Form grid = form.grid(2);
    Sides<Control<QCheckBox>> boxes;
    for (const TSens side : cellSides)
        boxes[side] = grid.check("CB" + sideLetters[side], sideCaption(side));
    // Works one way only: ticking this box ticks the four sides, but clearing it leaves them
    // alone, and clearing a side does not clear it.
    all.onChange([=] {
        if (!all->isChecked())
            return;
        for (const TSens side : cellSides)
            boxes[side].set(true);
    });
    return boxes;
}

Sides<bool> tickedSides(const Sides<Control<QCheckBox>>& boxes)
{
    return {boxes.H->isChecked(), boxes.B->isChecked(), boxes.D->isChecked(), boxes.G->isChecked()};
}

Control<QComboBox> addVerticalAlignment(Form form, TAlignV value)
{
    return form
        .combo("CBaV", tr("Vertical"),
               {{TAlignV::avCentre, tr("Centré")},
                {TAlignV::avHaut, tr("Haut")},
                {TAlignV::avBas, tr("Bas")}})
        .set(value);
}

} // namespace quimbel
