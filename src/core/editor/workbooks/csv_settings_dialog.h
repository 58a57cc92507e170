#pragma once

#include "core/formats/workbook/csv_workbook.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

/// Asks how a CSV file is laid out: its separator and its character set.
class CsvSettingsDialog : public FormDialog {
public:
    CsvSettingsDialog(QWidget* parent, const QString& fileName);

    CsvSettings settings() const;

private:
    bool validate() override;

    QRadioButton* other_;
    QLineEdit* otherSeparator_;
    QRadioButton* semicolon_;
    QRadioButton* comma_;
    QRadioButton* tab_;
    QComboBox* encoding_;
};

/// Nothing when the user cancels.
std::optional<CsvSettings> askCsvSettings(QWidget* parent, const QString& fileName);

} // namespace quimbel
