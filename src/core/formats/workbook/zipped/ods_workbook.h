/*
 * Converts whole workbooks from and to OpenDocument bytes held in memory.
 */
#pragma once

#include "core/formats/workbook/workbook.h"

namespace quimbel {

Workbook decodeOds(const QByteArray& bytes);
QByteArray encodeOds(const Workbook& workbook);

} // namespace quimbel
