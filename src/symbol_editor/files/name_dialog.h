#pragma once

#include "core/widgets/dialog/form_dialog.h"

class QLineEdit;

namespace quimbel::plenor {

/// "Saisir...": one name, which may hold no folder separator and name no parent folder.
class TDlg08 : public FormDialog {
public:
    TDlg08(QWidget* parent, const QString& prompt, const QString& text = {});

    QString text() const;

private:
    bool validate() override;

    QLineEdit* edit_;
};

/// The name typed, or nothing when the user cancels.
std::optional<QString> askName(QWidget* parent, const QString& prompt, const QString& text = {});

} // namespace quimbel::plenor
