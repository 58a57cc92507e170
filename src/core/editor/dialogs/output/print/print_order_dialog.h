#pragma once

#include "core/editor/dialogs/output/print/printed_kinds.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

/// Edits the order in which the kinds of object are printed, from the back to the front.
class TDlg149ZV : public FormDialog {
public:
    /// The two default buttons write `order` at once; the list does on OK.
    TDlg149ZV(QWidget* parent, PrintOrder& order, const TTabObjetPresentSch& present);

private:
    void addMoveButtons(const Form& row);
    void addDefaults(const Form& group);
    void fill();
    void moveSelectedTo(int row);

    void apply() override;

    PrintOrder& order_;
    TTabObjetPresentSch ObjetPresent;
    QListWidget* list_;
};

} // namespace quimbel
