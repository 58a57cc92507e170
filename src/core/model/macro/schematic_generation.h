#pragma once

// Building a schematic from typical circuits (models) and a data table: each entry of the table
// appends a model, names its last folio and bends its spreadsheet links to the entry's row.

namespace quimbel::macro {

class MacroSession;

/// One model per data row, all its links redirected.
void GenererSchemaTypeA(MacroSession& session);
/// One model per group of rows, the links of the symbol named in each row redirected to it.
void GenererSchemaTypeB(MacroSession& session);

} // namespace quimbel::macro
