#pragma once

#include "core/formats/database/database.h"

// The bases that Qt SQL drives.

namespace quimbel {

std::unique_ptr<Database> openSqliteDatabase(const QString& path);
std::unique_ptr<Database> openOdbcDatabase(const QString& odbcConnection);

} // namespace quimbel
