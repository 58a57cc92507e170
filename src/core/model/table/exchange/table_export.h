#pragma once

#include "core/model/table/exchange/sheet_cells.h"

// How a table of a folio leaves or enters the program. With `chainLines`, the lines of a cell are
// joined by a blank; without it, each takes a row of its own.

namespace quimbel {

class TTableau;

QString TextePourPressePapier(const TTableau& table, bool withTitle);
/// Appends each value to the lines of its cell. Those beyond the grid are dropped.
void ImporterDepuisPressePapier(TTableau& table, QString text);

void ExporterCSV(const TTableau& table, const QString& path, bool withTitle, bool chainLines);
void ExporterOExport(const TTableau& table, Workbook& workbook, const TOptionOExport& options,
                     bool keepFormat, bool chainLines, const QString& sheetName);
void ExporterAuFormat(const TTableau& table, const QString& path, const TOptionOExport& options,
                      bool keepFormat, bool chainLines);

/// Gathers tables in a new one, which has no sizes and is only fit for export.
void AjouterDansTableau(const TTableau& table, TTableau& target, bool dropFirstRow);

} // namespace quimbel
