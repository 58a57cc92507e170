#pragma once

#include "core/widgets/dialog/form_dialog.h"

class QCheckBox;
class QLineEdit;

namespace quimbel::dusquel {

/// "Nouvelle classe": the name of a new product table, which must be safe in a statement, and its
/// detailed name.
class TDlg01 : public FormDialog {
public:
    explicit TDlg01(QWidget* parent);

    QString Nom;
    QString NomDetail;

private:
    bool validate() override;
    void apply() override;
    void SetControle();

    QLineEdit* name_;
    QLineEdit* detail_;
    QCheckBox* upperCase_;
};

} // namespace quimbel::dusquel
