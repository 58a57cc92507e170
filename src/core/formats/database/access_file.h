#pragma once

#include "core/formats/database/database.h"

namespace quimbel {

struct AccessTable {
    QString name;
    DataTable contents;
};

/// Every table of the file that is not the engine's own, in the file's order. Throws Error.
/// A damaged file can make the library loop or allocate without end: never call it in the
/// program's own process.
std::vector<AccessTable> readAccessFile(const QString& path);

} // namespace quimbel
