/*
 * Asks for the first number of a renumbering in one field bound to first_, limited to 0 through
 * 2,000,000. The state is remembered only after the field is built, so that there is a control to
 * restore.
 */
#include "symbol_editor/dialogs/data/renumber_dialog.h"

#include "core/widgets/form/form.h"

namespace quimbel::plenor {

namespace {
constexpr double highestNumber = 2'000'000;
}

TDlg06::TDlg06(QWidget* parent) : FormDialog(parent, "Dlg06", tr("Renuméroter une broche"))
{
    setHelpTopic("Dlg06_Renum");
    form()
        .number("SN1", tr("Renuméroter à partir de"), {.min = 0, .max = highestNumber, .value = 1})
        .bind(first_)
        ->SetValeursHint(1);
    rememberState();
}

int askFirstPinNumber(SymbolHost& host)
{
    TDlg06 dialog(host.widget());
    return dialog.run() ? dialog.firstNumber() : 1;
}

} // namespace quimbel::plenor
