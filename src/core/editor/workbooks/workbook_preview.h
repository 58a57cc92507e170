#pragma once

#include "core/formats/workbook/workbook.h"

#include <QTabWidget>

#include <memory>

namespace quimbel {

/// A cell that the user clicked in a preview.
struct PreviewCell {
    QString sheet;
    int column = -1; ///< From 0 for A.
    int line = -1;   ///< From 1, as spreadsheets number rows.
};

/// Shows a workbook, one tab per sheet, with the spreadsheet's column letters and row numbers. A
/// sheet's cells are asked for only as they come into view, so large ones open at once.
class WorkbookPreview : public QTabWidget {
    Q_OBJECT

public:
    explicit WorkbookPreview(QWidget* parent = nullptr);

    /// Null empties the preview.
    void setWorkbook(std::shared_ptr<const Workbook> workbook);

    /// Room for a few columns and a score of rows where the screen has it; narrower, it scrolls.
    QSize sizeHint() const override { return {300, 360}; }

signals:
    void cellChosen(const PreviewCell& cell);

private:
    std::shared_ptr<const Workbook> workbook_;
};

} // namespace quimbel
