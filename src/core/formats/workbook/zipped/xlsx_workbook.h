/*
 * Converts whole workbooks from and to Office Open XML bytes held in memory.
 */
#pragma once

#include "core/formats/workbook/workbook.h"

namespace quimbel {

Workbook decodeXlsx(const QByteArray& bytes);
QByteArray encodeXlsx(const Workbook& workbook);

} // namespace quimbel
