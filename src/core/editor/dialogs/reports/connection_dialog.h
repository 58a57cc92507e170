#pragma once

#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

/// Names an existing base: a file (SQLite, or Access to be read), or a server reached by ODBC
/// whose password is typed apart and never shown.
class ConnectionDialog : public FormDialog {
public:
    explicit ConnectionDialog(QWidget* parent);

    /// With its password, for opening the base only.
    QString connectionString() const;

private:
    bool validate() override;

    QRadioButton* file_;
    PathField* path_;
    QLineEdit* server_;
    QLineEdit* password_;
};

} // namespace quimbel
