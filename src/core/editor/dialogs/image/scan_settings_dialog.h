#pragma once

#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

class ScannerSession;

/// What the scanner is to do: its resolution and its mode, as the device offers them.
class ScanSettingsDialog : public FormDialog {
public:
    ScanSettingsDialog(QWidget* parent, ScannerSession& session, const QString& source);

private:
    void apply() override;

    ScannerSession& session_;
    std::vector<int> resolutions_;
    QComboBox* resolution_;
    QComboBox* mode_;
};

} // namespace quimbel
