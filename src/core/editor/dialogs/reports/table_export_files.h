#pragma once

#include "core/editor/workbooks/format_choice.h"

#include <QString>

#include <vector>

class QWidget;

namespace quimbel {

class FolioDocument;
class TTableau;

/// How the chosen tables go to spreadsheet or CSV files.
struct SpreadsheetExport {
    TFormatTableur format = TFormatTableur::xlsx;
    bool merge = false;
    bool dropFirstRow = false; ///< Of each table, when they are merged.
    bool sheetPerTable = false;
    bool withTitle = true;
    bool chainLines = false; ///< A cell's lines make one spreadsheet cell.
    bool askOnce = true;     ///< The folder is asked for the first file only.
    bool keepFormat = true;
    bool textCells = false;
    QString folder; ///< Where the files go; becomes that of the last chosen.
};

/// Writes each file under another name, then puts it in place of an older one. Reports every
/// step into the journal; false, having told why, when the user gave up or a file could not be
/// written, before the tables that follow.
bool ExporterTableauxTableur(QWidget* parent, const FolioDocument& document,
                             const std::vector<const TTableau*>& tables,
                             SpreadsheetExport& options);

} // namespace quimbel
