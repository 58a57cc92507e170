/*
 * Turns a false result of execute into an Error that carries the statement's text, so callers test
 * nothing.
 */
#include "product_database/base/statement_run.h"

#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"

namespace quimbel::dusquel {

void runOrThrow(Database& base, const SqlStatement& statement)
{
    if (!base.execute(statement, {}))
        throw Error(base.aboutSource(tr("Echec de la requête: ") + statement.text));
}

} // namespace quimbel::dusquel
