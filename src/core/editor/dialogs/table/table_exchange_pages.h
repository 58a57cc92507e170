#pragma once

#include "core/widgets/form/form.h"

namespace quimbel {

class TTableau;
struct Workbook;

/// Brings a sheet of a spreadsheet or CSV file into a new table, whose size it proposes.
class TableImportPage {
public:
    TableImportPage(Form page, Control<TSaisieNombre> columns, Control<TSaisieNombre> rows);

    void fill(TTableau& table) const;
    /// Asks before a table smaller than the sheet drops some of it.
    bool confirmSize() const;

private:
    void open();
    void takeSheet();

    Control<TSaisieNombre> columns_, rows_;
    Control<QComboBox> sheets_;
    Control<QCheckBox> links_;
    Control<QLabel> result_;
    QString file_;
    std::shared_ptr<const Workbook> workbook_;
};

void addTableExportPage(Form page, const QString& documentFile, std::function<TTableau()> table);

} // namespace quimbel
