#pragma once

#include "core/model/table/table.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

class EditorHost;
class TableEditingGrid;

/// Edits the texts of a table in a grid.
class TDlg181 : public FormDialog {
public:
    TDlg181(const EditorHost& host, TTableau table);

    const TTableau& Tab() const { return table_; }

private:
    bool validate() override;
    void apply() override;
    void alignColumns(int alignH, Qt::Alignment shown);

    TTableau table_;
    TableEditingGrid* grid_;
};

} // namespace quimbel
