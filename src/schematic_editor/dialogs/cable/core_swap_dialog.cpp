/*
 * Exchanges the names of two cores of one cable. The combo box lists the cores in the cable's
 * order, so its index is also the index in LBrinC; compose() relies on this to swap the names in
 * the working copy.
 */
#include "schematic_editor/dialogs/cable/core_dialog.h"

namespace quimbel::zarvel {

TDlg176::TDlg176(SchematicHost& host, const TDefCable& cable, int core)
    : CoreDialog(host, "Dlg176", tr("Permuter 2 brins"), cable, core)
{
    setHelpTopic("Dlg176_Permuter2Brins");
    addLabels(tr("Brin à permuter: "), tr("Permutation:"));
    QStringList names;
    for (const TBrinCable& other : cable.LBrinC)
        names << other.Texte;
    CBox = form().combo("CBox", tr("Permuter avec"));
    CBox->addItems(names);
    // Set before the handler is connected, so compose() does not run; the labels get their first
    // content from the showChange() call below.
    CBox->setCurrentIndex(-1);
    Control(CBox).transient().onChange([this] { compose(); });
    showChange({}, LBrinC);
}

void TDlg176::compose()
{
    LBrinC = cable_.LBrinC;
    const int other = CBox->currentIndex();
    if (other < 0)
        return showChange({}, LBrinC);
    if (other == core_)
        return showChange(tr("Aucune"), std::nullopt);
    // Names "1", "2", "3" with core_ 0 and other 2 become "3", "2", "1". The caption below reads
    // the cable itself, whose names have not moved.
    std::swap(LBrinC[core_].Texte, LBrinC[other].Texte);
    showChange(coreName() + " <--> " + cable_.LBrinC[other].Texte, LBrinC);
}

bool TDlg176::validate()
{
    // The names stay the same set: no duplicate can come of it.
    if (CBox->currentIndex() < 0)
        return refuse(tr("Il faut sélectionner un brin."), CBox);
    if (CBox->currentIndex() == core_)
        return refuse(tr("Permuter un brin avec lui même est inutile."), CBox);
    return true;
}

} // namespace quimbel::zarvel
