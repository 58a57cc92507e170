#pragma once

#include "core/model/object/integer_list.h"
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
    void saveState(DialogState& kept) override;
    void alignColumns(Qt::Alignment alignment);
    /// Fills the cells after the one last changed with the links that follow its own.
    void fillWithLinks(bool rightward, int count);

    TTableau table_;
    TableEditingGrid* grid_;
    QString InitialDirExportXLS;
    int ActiveCol = -1;
    int ActiveRow = -1;
    TListInteger ListCol;
};

} // namespace quimbel
