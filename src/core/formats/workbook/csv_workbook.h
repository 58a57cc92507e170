#pragma once

#include "core/formats/workbook/workbook.h"
#include "core/foundation/files/text_file.h"

#include <optional>

namespace quimbel {

/// How a CSV file is laid out. Files have no header that says it, so the user is asked.
struct CsvSettings {
    QChar separator = u';';
    /// For writing; in reading, a byte-order mark overrides it.
    TextEncoding encoding = TextEncoding::Utf8;
};

/// One sheet of texts. With no settings, the separator is whichever of ";", tab and "," the first
/// lines use, and a file without a byte-order mark is CP1252.
Workbook decodeCsv(const QByteArray& bytes, const std::optional<CsvSettings>& settings = {});
/// The sheets follow each other.
QByteArray encodeCsv(const Workbook& workbook, const CsvSettings& settings = {});

} // namespace quimbel
