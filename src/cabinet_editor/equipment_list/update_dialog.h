#pragma once

#include "core/model/cabinet/equipment_import.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel::mokran {

/// TDlg180: how a newer equipment list joins the one that the cabinet already holds.
class TDlg180 : public FormDialog {
public:
    TDlg180(QWidget* parent, const QString& listFile);

    /// The method chosen and its captions, for the import; valid after OK.
    MkliImport choice() const;
    bool showsJournal() const { return journal_->isChecked(); }

protected:
    bool validate() override;

private:
    void explain();
    MkliMerge method() const;
    QRadioButton* methodButton(MkliMerge merge) const;

    QRadioButton* addAll_;
    QRadioButton* addNew_;
    QRadioButton* synchronise_;
    QLabel* addAllLabel_;
    QLabel* addNewLabel_;
    QLabel* synchroniseLabel_;
    QLabel* heading_;
    std::array<QLabel*, 3> explanation_{};
    QCheckBox* withMounted_;
    QCheckBox* journal_;
};

} // namespace quimbel::mokran
