#pragma once

#include "core/editor/dialogs/table/table_exchange_pages.h"
#include "core/model/table/table.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

class EditorHost;

/// Defines a new table or, given the position of its current cell, modifies a copy of one.
class TDlg145 : public FormDialog {
public:
    TDlg145(EditorHost& host, TTableau table, std::optional<TPoint> current);

    /// The table with the settings applied.
    TTableau Tab() const;

private:
    struct AxisWords;

    bool validate() override { return !import_ || import_->confirmSize(); }
    void addGridPages(TJppPageControl& tabs);
    void addAxisPage(Form page, const AxisWords& words, int current);
    void addFramePage(Form page);
    void addTitlePage(Form page);
    void addScalePage(Form page);
    void addFontPage(Form page);

    const TTableau table_;
    std::optional<TableImportPage> import_;
    /// What each page does to the table, in the order of the pages.
    std::vector<std::function<void(TTableau&)>> steps_;
};

} // namespace quimbel
