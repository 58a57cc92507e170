#pragma once

#include <QString>

namespace quimbel {

class TListSym;

/// The text of a placed symbol after which its file is named.
enum class SymbolFileName { reference, value, sourceFile };

/// Writes each symbol as a library file, and links it in the journal. Counts those whose name
/// cannot be a file's, which are skipped. The folder ends with its separator.
int writeSymbolFiles(const TListSym& symbols, const QString& folder, SymbolFileName naming);

} // namespace quimbel
