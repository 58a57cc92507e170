/*
 * Asks for an angle from -360 to 360 degrees and turns the edited symbol by it about the centre
 * given at construction, through the same turnSymbol as the quarter-turn command, so the fields
 * are replaced in both cases.
 */
#include "symbol_editor/commands/rotation_dialog.h"

#include "core/widgets/form/form.h"
#include "symbol_editor/commands/symbol_commands.h"

namespace quimbel::plenor {

TDlg19::TDlg19(SymbolHost& host, TPoint centre)
    : BasicDialog(host, "Dlg19", tr("Tourner le symbole")), centre_(centre)
{
    constexpr int usualAngle = 45;
    constexpr int fullTurn = 360;
    setHelpTopic("Dlg19_Rotation");
    angle_ =
        addGroup(tr("Rotation"))
            .number("SN1", tr("Angle"),
                    {.min = -fullTurn, .max = fullTurn, .value = usualAngle, .unit = tr("degrés")});
    rememberState();
    angle_->SetValeursHint(usualAngle);
}

void TDlg19::apply(DocumentEdit& edit)
{
    turnSymbol(edit.document().symbol(), centre_, angle_->ValeurI());
}

} // namespace quimbel::plenor
