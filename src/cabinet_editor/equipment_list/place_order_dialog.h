#pragma once

#include "core/model/cabinet/equipment_list.h"
#include "core/model/cabinet/views/view_placement.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {
class TRail;
} // namespace quimbel

namespace quimbel::mokran {

/// TDlg135: what the placing will do, and the order of the views on the rail, the first at the
/// left. Ends with the order chosen; places nothing itself.
class TDlg135 : public FormDialog {
public:
    /// `entries` are the cabinet's indexes of the entries, with their copies.
    TDlg135(QWidget* parent, const QString& folioText, const TRail& rail,
            const TOptionPlacerVueArmoire& options,
            const std::vector<std::pair<int, TMkli>>& entries);

    /// The indexes, in the order shown.
    std::vector<int> order() const;

private:
    void move(int to);

    QListWidget* views_;
};

} // namespace quimbel::mokran
