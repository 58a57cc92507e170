/*
 * Edits the four margins of the draft's cabinet view. The constructor binds the entries, and
 * follow() enables them or shows a note instead, depending on the kind of symbol.
 */
#include "cabinet_editor/dialogs/symbol/margins_page.h"

namespace quimbel::mokran {

namespace {

/// Whole millimetres, kept in hundredths.
NumberOptions marginRange()
{
    return {.min = 0, .max = 1000, .unit = "mm", .scale = 100};
}

} // namespace

MarginsPage::MarginsPage(SymbolForm& shared, const Form& page) : SymbolPage(shared)
{
    TMarge& margins = draft_.VueArmoire.Dimension.Marge;
    const Form group = page.group(tr("Marge"), 2);
    const auto top = group.number("SNH", tr("Haute"), marginRange()).bind(margins.H);
    const auto bottom = group.number("SNB", tr("Basse"), marginRange()).bind(margins.B);
    const auto right = group.number("SND", tr("Droite"), marginRange()).bind(margins.D);
    const auto left = group.number("SNG", tr("Gauche"), marginRange()).bind(margins.G);
    // The entry handles are locals, so they are captured by value to be still valid when the
    // button is clicked.
    group.button("BitBtn10", tr("Supprimer les 4 marges"), [=] {
        for (TSaisieNombre* entry : {top.get(), bottom.get(), right.get(), left.get()})
            entry->setValeurR(0);
    });
    // Keeps the whole group, so that follow() disables the entries and the button together.
    entries_ = group;
    onlyViews_ = page.note(tr("( Seules les marges des symboles vue armoire sont modifiables )"))
                     .named("LabVueArm");
}

void MarginsPage::follow()
{
    // Read again at each call, so the page keeps up if the draft's kind changes.
    const bool view = draft_.Divers.Special == TSpecialQH::sVueArmoire;
    entries_->setEnabled(view);
    onlyViews_->setVisible(!view);
}

} // namespace quimbel::mokran
