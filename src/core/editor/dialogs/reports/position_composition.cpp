/*
 * Shows five check boxes that make up a position format, with a sample redrawn on every change.
 * The position of a box in parts_ gives its meaning, so captions and format() must keep the same
 * order.
 */
#include "core/editor/dialogs/reports/position_composition.h"

#include "core/widgets/form/form.h"

#include <QCheckBox>
#include <QLabel>

namespace quimbel {

PositionComposition::PositionComposition()
{
    const Form line = Form(this).row();
    const char* names[] = {"CB1", "CB2", "CB3", "CB4", "CB5"};
    const QString captions[] = {tr("Numéro de folio"), tr("Colonne "), tr("Ligne"),
                                tr("Parenthèses"), tr("[Sans espace]")};
    // Parts 0 to 3 start ticked; part 4, "[Sans espace]", does not.
    constexpr int tickedParts = 4;
    for (int part = 0; part < int(parts_.size()); ++part) {
        parts_[part] = line.check(names[part], captions[part], part < tickedParts);
        Control(parts_[part]).onChange([this] { showSample(); });
    }
    sample_ = line.label().named("PanelPos");
    line.stretch();
    // Draws the first sample, as no change has fired yet; sample_ must already exist.
    showSample();
}

TSetAffPosition PositionComposition::format() const
{
    return CoderFormatRefCroise({.Feuille = parts_[0]->isChecked(),
                                 .PosH = parts_[1]->isChecked(),
                                 .PosV = parts_[2]->isChecked(),
                                 .Parenthese = parts_[3]->isChecked(),
                                 .Compact = parts_[4]->isChecked()});
}

void PositionComposition::showSample()
{
    sample_->setText(ComposerRefCroise("01", "D", "2", format()));
}

} // namespace quimbel
