#pragma once

#include "core/formats/workbook/workbook.h"

namespace quimbel {

/// One sheet of texts. The separator is whichever of ";", tab and "," the first lines use.
Workbook decodeCsv(const QByteArray& bytes);
/// The sheets follow each other, in UTF-8 with ";" between the fields.
QByteArray encodeCsv(const Workbook& workbook);

} // namespace quimbel
