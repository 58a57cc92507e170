#pragma once

#include "core/widgets/dialog/form_dialog.h"

#include <vector>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;

namespace quimbel {

class EditorHost;
class TTableau;

/// Exports chosen tables of the document: each to a spreadsheet or CSV file, all into one
/// workbook with a sheet each, merged into one, or into tables of a database.
class TDlg157 : public FormDialog {
public:
    explicit TDlg157(EditorHost& host);

private:
    void addTablesPage(const Form& page);
    void addSpreadsheetPage(const Form& page);
    void addDatabasePage(const Form& page);
    void checkAll(bool checked);
    void updateEnabling();
    void showBanner();
    void describeBase();
    std::vector<const TTableau*> chosenTables() const;

    bool validate() override;
    void apply() override;
    bool exportToSpreadsheets(const std::vector<const TTableau*>& tables);
    bool exportToDatabase(const std::vector<const TTableau*>& tables);

    EditorHost& host_;
    std::vector<const TTableau*> tables_; ///< In the order of the list: by folio, then height.
    bool toDatabase_ = false;             ///< The mode of the last page shown.
    QListWidget* list_;
    QLabel* count_;
    QLabel* banner_;
    QCheckBox* merge_;
    QCheckBox* sheetPerTable_;
    QComboBox* format_;
    QCheckBox* dropFirstRowMerged_;
    QCheckBox* withTitle_;
    QCheckBox* chainLines_;
    QCheckBox* askOnce_;
    QCheckBox* keepFormat_;
    QCheckBox* textCells_;
    QRadioButton* newBase_;
    QRadioButton* existingBase_;
    QRadioButton* lastBase_;
    QCheckBox* filePerTable_;
    QRadioButton* numberedTitles_;
    QCheckBox* primaryKey_;
    QCheckBox* dropFirstRow_;
    QRadioButton* overwrite_;
    QRadioButton* askOverwrite_;
    QRadioButton* cancelExport_;
    QPlainTextEdit* memo_;
    QCheckBox* showJournal_;
};

} // namespace quimbel
