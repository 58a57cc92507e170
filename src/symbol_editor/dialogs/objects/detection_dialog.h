#pragma once

#include "core/widgets/dialog/form_dialog.h"
#include "symbol_editor/window/detection.h"

#include <array>

class QCheckBox;

namespace quimbel::plenor {

/// Which kinds of objects the window's tools react to. OK changes the set in place.
class TDlg25 : public FormDialog {
public:
    TDlg25(QWidget* parent, TDetection& detection);

private:
    void setAll(const std::function<bool(bool)>& change);
    bool validate() override;
    void apply() override;

    TDetection& Detection;
    std::array<QCheckBox*, 12> boxes_{};
};

} // namespace quimbel::plenor
