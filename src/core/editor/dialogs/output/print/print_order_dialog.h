#pragma once

#include "core/editor/dialogs/output/print/printed_kinds.h"
#include "core/render/cabinet/cabinet_print_order.h"
#include "core/widgets/dialog/form_dialog.h"

#include <span>
#include <vector>

namespace quimbel {

/// Whether each kind of a cabinet's print order is to be printed.
using TTabObjetPresentArm = std::array<bool, cabinetPrintKindCount>;

/// What one kind of document shows in its print-order dialog.
struct PrintOrderKinds {
    QString formName;
    QString helpTopic;
    QStringList labels; ///< By code.
    std::vector<int> firstPreset;
    std::vector<int> secondPreset;
    /// Under each preset's button; none when empty.
    QString firstPresetNote;
    QString secondPresetNote;
};

/// Edits the order in which the kinds of object are printed, from the back to the front.
class PrintOrderDialog : public FormDialog {
public:
    /// The two default buttons write `order` at once; the list does on OK.
    PrintOrderDialog(QWidget* parent, PrintOrderKinds kinds, std::span<int> order,
                     std::vector<bool> present);

private:
    void addMoveButtons(const Form& row);
    void addDefaults(const Form& group);
    void fill();
    void moveSelectedTo(int row);
    /// Every code once: those that a damaged order lacks come last.
    std::vector<int> completedOrder() const;

    void apply() override;

    PrintOrderKinds kinds_;
    std::span<int> order_;
    std::vector<bool> ObjetPresent;
    QListWidget* list_;
};

/// The schematic's.
class TDlg149ZV : public PrintOrderDialog {
public:
    TDlg149ZV(QWidget* parent, PrintOrder& order, const TTabObjetPresentSch& present);
};

/// The cabinet's.
class TDlg149MK : public PrintOrderDialog {
public:
    TDlg149MK(QWidget* parent, CabinetPrintOrder& order, const TTabObjetPresentArm& present);
};

} // namespace quimbel
