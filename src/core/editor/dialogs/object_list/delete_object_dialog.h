#pragma once

#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

/// A kind of object that can be deleted by its number in the object list.
struct DeletableKind {
    QString caption;
    QString withArticle; ///< "le symbole"
    int count = 0;
    std::function<void(int number)> remove;
};

/// Chooses an object by its kind and its number.
class TDlg110 : public FormDialog {
public:
    TDlg110(QWidget* parent, std::vector<DeletableKind> kinds);

    /// Null while none is chosen.
    const DeletableKind* kind() const;
    int number() const { return number_->ValeurI(); }

private:
    void followKind();

    std::vector<DeletableKind> kinds_;
    std::vector<QRadioButton*> buttons_;
    TSaisieNombre* number_;
};

} // namespace quimbel
