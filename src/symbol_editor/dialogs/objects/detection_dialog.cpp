/*
 * Offers one check box for each flag of a detection set, built from a table that ties a caption to
 * a flag. The position in the table links box and flag, both when the boxes are filled on opening
 * and when apply() writes them back. The caller's set is held by reference, so it must outlive the
 * dialog, and it stays as it was until apply().
 */
#include "symbol_editor/dialogs/objects/detection_dialog.h"

#include <QCheckBox>

namespace quimbel::plenor {

namespace {

struct DetectionBox {
    const char* name;
    const char* caption;
    bool TDetection::*flag;
};

// boxes_ has a fixed size of 12 and sets the length of both loops over this table. A new kind
// needs a row here and a larger array; with fewer rows than boxes the loops would read past the
// end.
const DetectionBox detectionBoxes[] = {
    {"CB1", "Contour", &TDetection::Contour},
    {"CB2", "Contour fermé", &TDetection::Zone},
    {"CB3", "Cercle et arc de cercle", &TDetection::Arc},
    {"CB3a", "Courbe de Bezier", &TDetection::Courbe},
    {"CB4", "Broche", &TDetection::Broche_Dessin},
    {"CB13", "Broche ( Nom )", &TDetection::Broche_Nom},
    {"CB14", "Broche ( Numéro )", &TDetection::Broche_Num},
    {"CB10", "Champs ( 8 )", &TDetection::Champ},
    {"CB11", "Mini dessin", &TDetection::MiniDessin},
    {"CB12", "Texte", &TDetection::Texte},
    {"CB15", "Armoire ( Localisation )", &TDetection::Armoire},
    {"CB16", "Image SVG", &TDetection::ImageSVG},
};

} // namespace

TDlg25::TDlg25(QWidget* parent, TDetection& detection)
    : FormDialog(parent, "Dlg25", tr("Objets détectés")), Detection(detection)
{
    setHelpTopic("Dlg25_Detection");
    const Form group = addGroup(tr("Objets détectés"), 2);
    for (std::size_t index = 0; index < boxes_.size(); ++index) {
        const DetectionBox& box = detectionBoxes[index];
        boxes_[index] = group.check(box.name, tr(box.caption), detection.*box.flag);
    }
    const Form buttons = form().row();
    buttons.button("BtnTout", tr("Tout"), [this] { setAll([](bool) { return true; }); });
    buttons.button("BtnRien", tr("Rien"), [this] { setAll([](bool) { return false; }); });
    buttons.button("BtnInv", tr("Inverser"), [this] { setAll([](bool on) { return !on; }); });
    buttons.stretch();
}

// The given function receives a box's present state and returns its new one, which lets the three
// buttons share this loop.
void TDlg25::setAll(const std::function<bool(bool)>& change)
{
    for (QCheckBox* box : boxes_)
        box->setChecked(change(box->isChecked()));
}

bool TDlg25::validate()
{
    // One ticked box is enough. Inverting a full set leaves none, and that is refused.
    if (std::ranges::any_of(boxes_, &QCheckBox::isChecked))
        return true;
    return refuse(tr("La détection d'aucun objet est illogique !"));
}

void TDlg25::apply()
{
    for (std::size_t index = 0; index < boxes_.size(); ++index)
        Detection.*detectionBoxes[index].flag = boxes_[index]->isChecked();
}

} // namespace quimbel::plenor
