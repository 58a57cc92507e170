/*
 * Asks for an angle and a centre, then rotates a placed symbol within a document edit. The choices
 * are read straight from the controls, first to word the confirmation and then to do the rotation.
 */
#include "core/editor/dialogs/symbol_parts/rotate_symbol_dialog.h"

#include "core/model/symbol/operations/fields.h"

namespace quimbel {

TDlg19::TDlg19(EditorHost& host, const TSymbole& symbol)
    : Dialog(host, "Dlg19", tr("Tourner le symbole")), symbol_(symbol)
{
    constexpr int usualAngle = 45;
    setHelpTopic("Dlg19_Rotation");
    angle_ = addGroup(tr("Rotation"))
                 .number("SN1", tr("Angle"),
                         {.min = -360, .max = 360, .value = usualAngle, .unit = tr("degrés")});
    const Form centre = addGroup(tr("Centre de la rotation"));
    // Only this button is kept: when it is off, `validate` and `apply` both take the centre to be
    // the origin, which is the default.
    aroundCentre_ = centre.radio("RB10", tr("Centre ( calculé automatiquement )"));
    centre.radio("RB20", tr("Origine définie à la conception ( dans Plenor )")).set(true);
    rememberState();
    angle_->SetValeursHint(usualAngle);
}

// Asks up to two questions, and a refusal of either returns false. The second, about the SVG image
// not turning with the rest, comes up only if such an image is visible.
bool TDlg19::validate()
{
    const QString about = aroundCentre_->isChecked()
                              ? tr("par rapport au centre du symbole")
                              : tr("par rapport à l'origine du symbole\r"
                                   "( Origine définie à la conception du symbole, dans Plenor )");
    const QString question = tr(
        "Le symbole va effectuer une rotation de %1 °,\rdans le sens horaire, %2\r\rPoursuivre  ?");
    // `arg` fills the lowest numbered marker left, so the angle has to come first for "%1" and the
    // centre second for "%2".
    if (!confirm(question.arg(angle_->ValeurI()).arg(about)))
        return false;
    return !symbol_.HasImageSVGVisible() ||
           confirm(tr("Ce symbole comporte une image SVG.\r\r"
                      "La rotation de cette image n'est pas actuellement gérée.\r\r"
                      "( ( Il faut modifier le fichier SVG d'origine et\r"
                      "refaire un autre symbole avec la nouvelle orientation. )\r\rPoursuivre  ?"));
}

void TDlg19::apply(DocumentEdit& edit)
{
    // The centre or origin is read from the symbol opened for the edit, before it turns. The
    // fields are placed afterwards, since they have to suit the new orientation.
    TSymbole& symbol = edit.change(symbol_);
    symbol.Tourner(aroundCentre_->isChecked() ? symbol.Centre() : symbol.Origine,
                   angle_->ValeurI());
    PlacerChampSousChamp1(symbol, false);
}

} // namespace quimbel
