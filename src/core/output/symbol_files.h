#pragma once

#include <QString>

namespace quimbel {

class TListSym;

/// The text of a placed symbol after which its file is named.
enum class SymbolFileName { reference, value, sourceFile };

struct SymbolFilesWritten {
    int written = 0;
    /// Those whose name cannot be a file's, which are skipped.
    int refused = 0;
};

/// Writes each symbol as a library file, and links it in the journal. Two symbols of one name
/// get files of their own: the second one's name takes " (2)". The folder ends with its
/// separator.
SymbolFilesWritten writeSymbolFiles(const TListSym& symbols, const QString& folder,
                                    SymbolFileName naming);

} // namespace quimbel
