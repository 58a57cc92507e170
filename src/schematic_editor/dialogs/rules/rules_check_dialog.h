#pragma once

#include "core/model/wiring/rules/rule_options.h"
#include "core/widgets/dialog/form_dialog.h"

class QListWidget;

namespace quimbel {
class TCAOIniFile;
}

namespace quimbel::zarvel {

/// Chooses the rules that the electrical check runs, and its two options about cabinet views.
/// The choice is kept in the program's options file, and written only on OK.
class TDlg163 : public FormDialog {
public:
    explicit TDlg163(QWidget* parent);

    const TOptionVRE& OptionVRE() const { return OptionVRE_; }

private:
    void addRulesPage();
    void addOptionsPage();
    void readOptionsFile();
    void checkAll(bool checked);
    void setListFontSize(int size);
    void showCount();
    int checkedCount() const;

    bool validate() override;
    void apply() override;

    TOptionVRE OptionVRE_;
    QListWidget* rules_;
    QLabel* count_;
    QCheckBox* oneCabinetView_;
    QCheckBox* sameCabinetView_;
    int fontSize_;
};

/// The rules' choice as the options file holds it; the defaults when it holds nothing.
TOptionVRE LireOptionVRE(const TCAOIniFile& file);
void EcrireOptionVRE(TCAOIniFile& file, const TOptionVRE& options);

} // namespace quimbel::zarvel
