#pragma once

#include "core/formats/workbook/csv_workbook.h"

namespace quimbel {

/// The extension gives the format: XLS, XLSX, ODS or CSV. A failure is an Error naming the file.
/// A CSV file read with no settings has its separator guessed.
Workbook readWorkbook(const QString& path, const std::optional<CsvSettings>& csv = {});
/// Sheet names are changed as far as spreadsheets need to accept them.
void writeWorkbook(Workbook workbook, const QString& path, const CsvSettings& csv = {});
bool isCsvFile(const QString& path);

} // namespace quimbel
