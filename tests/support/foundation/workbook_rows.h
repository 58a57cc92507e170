#pragma once

#include <QString>

namespace quimbel::test {

/// Every sheet of a workbook as openpyxl reads it: "# " and the sheet's name, then one line per
/// row, its cells parted by " | ".
QString workbookRows(const QString& path);

} // namespace quimbel::test
