/*
 * Fills, sets and reads a combo box of text alignments through the code stored with each item, so
 * neither the order nor the translation of the items matters.
 */
#include "core/widgets/controls/alignment_combo.h"

#include "core/foundation/style/font.h"
#include "core/foundation/text/translate.h"

#include <QComboBox>

namespace quimbel {

void RemplirComboAlignement(QComboBox* combo, bool offerUnchanged)
{
    combo->addItem(tr("Gauche"), int(alignLeft));
    combo->addItem(tr("Centré"), int(alignCentre));
    combo->addItem(tr("Droit"), int(alignRight));
    if (offerUnchanged)
        combo->addItem(tr("Ne pas modifier"), alignUnchanged);
}

void SelectionnerAlignementCombo(int alignment, QComboBox* combo)
{
    if (const int index = combo->findData(alignment); index >= 0)
        combo->setCurrentIndex(index);
}

int AlignementDuCombo(const QComboBox* combo)
{
    // Callers that must tell "unchanged" from left have to read the item's data themselves.
    const int alignment = combo->currentData().toInt();
    return alignment == alignUnchanged ? alignLeft : alignment;
}

} // namespace quimbel
