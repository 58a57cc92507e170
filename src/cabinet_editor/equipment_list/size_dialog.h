#pragma once

#include "core/model/cabinet/equipment_list.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel::mokran {

class SizePreview;

/// TDlg134: the size and the four margins of one entry, with a drawing of the rectangle that the
/// size makes. Works on a copy, which the caller writes back after OK.
class TDlg134 : public FormDialog {
public:
    /// The reminder tells that an entry with a view file rarely needs a size.
    TDlg134(QWidget* parent, const TMkli& entry, bool withReminder);

    const TMkli& entry() const { return W; }

protected:
    bool validate() override;
    void apply() override;

private:
    void addSizePage(bool withReminder);
    void addMarginPage();
    void showSize();

    TMkli W;
    QLineEdit* size_;
    QLabel* sizeX_;
    QLabel* sizeY_;
    QLabel* sizeZ_;
    QLabel* validity_;
    std::array<TSaisieNombre*, 4> margins_{};
    SizePreview* preview_;
};

} // namespace quimbel::mokran
