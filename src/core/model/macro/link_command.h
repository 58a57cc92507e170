#pragma once

#include <QString>

namespace quimbel {
struct Workbook;
} // namespace quimbel

namespace quimbel::macro {

class MacroSession;

/// "PE" keeps the schematic's spreadsheet links; "SD" replaces every linked text by its cell's
/// value, read once from the workbook of the last generation.
void TransformerLiaisonXLS(MacroSession& session);

/// The text that replaces a linked one; any other text comes back as it is. A link that finds
/// nothing gives its error text, so that the schematic shows it.
QString ResoudreLienXLS(const Workbook& workbook, const QString& text, const QString& label,
                        bool formatted);

} // namespace quimbel::macro
