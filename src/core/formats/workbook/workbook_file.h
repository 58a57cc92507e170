#pragma once

#include "core/formats/workbook/workbook.h"

namespace quimbel {

/// The extension gives the format: XLS, XLSX, ODS or CSV. A failure is an Error naming the file.
Workbook readWorkbook(const QString& path);
/// Sheet names are changed as far as spreadsheets need to accept them.
void writeWorkbook(Workbook workbook, const QString& path);

} // namespace quimbel
