#pragma once

#include "core/formats/database/database.h"

#include <QString>

namespace quimbel::test {

/// A new, empty SQLite file of the scratch folder.
std::unique_ptr<Database> freshBase(const QString& name);
/// What `sqlite3` says of the base, as the command-line reader prints it.
QString sqliteShell(const QString& path, const QString& statement);

} // namespace quimbel::test
