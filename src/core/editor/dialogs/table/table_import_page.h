#pragma once

#include "core/editor/dialogs/table/csv_import_dialog.h"
#include "core/widgets/form/form.h"

namespace quimbel {

class TTableau;
struct Workbook;
struct Worksheet;

/// Brings a CSV file, or a sheet of a spreadsheet, into a new table, whose size it proposes.
class TableImportPage {
public:
    TableImportPage(Form page, Control<TSaisieNombre> columns, Control<TSaisieNombre> rows);

    void fill(TTableau& table) const;
    /// Asks before a table smaller than the file drops some of it; refuses an empty sheet.
    bool confirmSize() const;
    /// What keeps the preview from showing the import, or nothing.
    QString fault() const;

private:
    void importCsv();
    void importWorkbook();
    void takeSheet();
    void fail(const QString& reason);
    void succeed();
    const Worksheet* sheet() const;
    QSize importedSize() const;
    void fillFromSheet(TTableau& table, const Worksheet& sheet) const;

    Control<TSaisieNombre> columns_, rows_;
    Control<QComboBox> sheets_;
    Control<QCheckBox> keepFormat_, links_;
    Control<QLabel> file_, sheetCount_, columnCount_, rowCount_, result_;
    TImportation ImportCSV;
    TImportation ImportXLS;
    QList<QStringList> STImport;
    std::shared_ptr<const Workbook> workbook_;
};

} // namespace quimbel
