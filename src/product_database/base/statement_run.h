#pragma once

#include "core/formats/database/database.h"
#include "core/formats/database/sql_runner.h"

namespace quimbel::dusquel {

/// For a statement inside a transaction, which a failure must end. Throws Error.
void runOrThrow(Database& base, const SqlStatement& statement);

} // namespace quimbel::dusquel
