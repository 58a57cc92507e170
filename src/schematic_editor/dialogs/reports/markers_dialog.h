#pragma once

#include "core/editor/dialogs/reports/markers_dialog.h"

namespace quimbel::zarvel {

class SchematicHost;

/// The marker dialog with the schematic's cable definitions and wire numbers.
class TDlg165 : public MarkersDialog {
public:
    explicit TDlg165(SchematicHost& host);
};

} // namespace quimbel::zarvel
