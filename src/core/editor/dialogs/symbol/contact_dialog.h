#pragma once

#include "core/model/symbol/parts/cross_reference.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

/// The entries of the lists that say what a contact is.
Choices contactPositionChoices();
Choices contactTypeChoices();

/// Edits one contact of a slave symbol.
class TDlg16 : public FormDialog {
public:
    TDlg16(QWidget* parent, const QString& title, TContact& Ct);

private:
    bool validate() override;

    Control<QComboBox> position_;
};

} // namespace quimbel
