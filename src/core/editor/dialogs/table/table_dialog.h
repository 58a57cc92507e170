#pragma once

#include "core/editor/dialogs/table/table_export_page.h"
#include "core/editor/dialogs/table/table_import_page.h"
#include "core/editor/workbooks/cell_link_editing.h"
#include "core/model/table/table.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

class EditorHost;

/// Defines a new table or, given the position of its current cell, modifies a copy of one.
class TDlg145 : public FormDialog {
public:
    TDlg145(EditorHost& host, const TTableau& table, std::optional<TPoint> current);

    /// The table with the settings applied, once OK has been pressed.
    const TTableau& Tab() const { return result_; }
    /// What the spreadsheet-links dialog changed beyond the table: inside OK's edit, before the
    /// table itself is written.
    void applyLinkEdits(FolioDocument& document) const;

private:
    struct AxisWords;
    /// What a page does to the table, and what keeps it from doing it.
    struct Step {
        std::function<void(TTableau&)> apply;
        std::function<QString()> fault = [] { return QString(); };
    };

    bool validate() override;
    void apply() override;
    void saveState(DialogState& kept) override;
    /// Every page's change, in the order of the pages.
    TTableau applied() const;
    QString fault() const;

    void addInfo();
    void addAxisPage(Form page, const AxisWords& words);
    void addFramePage(Form page);
    void addTitlePage(Form page);
    void addScalePage(Form page);
    void addFontPage(Form page);
    void addAdvancedPage(Form page);

    EditorHost& host_;
    TTableau table_; ///< What the pages start from; a paste goes into it.
    std::optional<TPoint> current_;
    int listIndex_; ///< Of the table in the document's list; -1 for a new one.
    TTableau result_;
    Control<TSaisiePolice> titleFont_;
    Control<TSaisieNombre> columns_, rows_;
    QLabel* sizeInfo_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    std::optional<TableImportPage> import_;
    std::vector<Step> steps_;
    Callback refreshPreview_;
    std::unique_ptr<PendingLinkEdits> linkEdits_;
};

} // namespace quimbel
