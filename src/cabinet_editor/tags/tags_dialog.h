#pragma once

#include "cabinet_editor/commands/bindings.h"
#include "core/editor/dialogs/reports/markers_dialog.h"

namespace quimbel::mokran {

/// The marker and label files of a cabinet: terminals, cables, inputs and outputs, symbols and
/// texts, the symbols in the order of the cabinet's list.
class TDlg165 : public MarkersDialog {
public:
    explicit TDlg165(CabinetHost& host);
};

void bindTagCommands(const Binder& bind);

} // namespace quimbel::mokran
