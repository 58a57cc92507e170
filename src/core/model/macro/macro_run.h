#pragma once

#include <QString>

namespace quimbel {
struct Worksheet;
} // namespace quimbel

namespace quimbel::macro {

class MacroSession;

/// Runs every row of a sheet of the macro workbook, from the first to the last, each reported in
/// the journal; a failing row never stops the run. `sheetCaption` is the sheet's tab.
void runMacroSheet(MacroSession& session, const Worksheet& sheet, const QString& sheetCaption);

/// Writes the result of one row.
void JournaliserResultatMacro(const MacroSession& session, const QString& command);

/// The text that a macro cell holds: its plain value, without number format.
QString macroCellText(const Worksheet& sheet, int column, int row);

} // namespace quimbel::macro
