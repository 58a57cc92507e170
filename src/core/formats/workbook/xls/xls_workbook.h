#pragma once

#include "core/formats/workbook/workbook.h"

namespace quimbel {

/// Excel 97 to 2003 (BIFF8).
Workbook decodeXls(const QByteArray& bytes);
QByteArray encodeXls(const Workbook& workbook);

} // namespace quimbel
