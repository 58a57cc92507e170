#pragma once

#include <QString>

namespace quimbel {

class TBornier;
class TSchema;
class TSymbole;

/// Gives the strip's new name to the terminal symbols that carry the old one, reporting each.
void renameStripSymbols(TSchema& schematic, const TBornier& strip, const QString& oldName);

/// The strip, the symbol's own separator and the level's name.
QString terminalSymbolName(const TSymbole& symbol, const QString& strip, const QString& level);

/// The symbol at `format` 2 of the strip's position format.
QString stripSymbolPosition(const TSchema& schematic, const TBornier& strip,
                            const TSymbole& symbol);

} // namespace quimbel
