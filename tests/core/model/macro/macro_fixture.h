#pragma once

#include "core/formats/workbook/workbook.h"
#include "core/model/macro/macro_result.h"
#include "core/model/macro/macro_session.h"
#include "core/model/schematic/schematic.h"

#include <QStringList>

#include <string>

namespace quimbel::macro::test {

/// Writes the schematic into the test's folder; gives its path.
QString writeDocument(const QString& name, const TSchema& schema);
/// A coil symbol file in a folder of the test's own; gives its path.
QString writeCoilSymbol(const QString& folder, const QString& name);
/// A folder inside the test's, created.
QString scratchFolder(const QString& name);

/// One row of a macro: the command, then its cells; an empty text is an empty cell.
TLastErreur runRow(MacroSession& session, const QStringList& cells);
/// A macro sheet, a row per entry, each cell in its column.
Worksheet macroSheet(const std::vector<QStringList>& rows, const QString& name = "Macro");

/// The journal's page as plain text, for gmock's matchers.
std::string journalText();
int occurrences(const std::string& text, const std::string& part);

} // namespace quimbel::macro::test
