#pragma once

#include "core/editor/host/symbol_host.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel::plenor {

/// "Renuméroter une broche": the number that the renumbering tool gives to the first pin it is
/// clicked on, kept for the next use.
class TDlg06 : public FormDialog {
public:
    explicit TDlg06(QWidget* parent);

    int firstNumber() const { return first_; }

private:
    int first_ = 1;
};

/// The first number of a renumbering, 1 when the user cancels.
int askFirstPinNumber(SymbolHost& host);

} // namespace quimbel::plenor
