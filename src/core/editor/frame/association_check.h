#pragma once

#include <QString>

// Whether the desktop opens the program's own documents with the program itself.

namespace quimbel {

/// The file-type association tool, unless it runs already.
void startKalvet();

/// Whether the desktop opens files of the extension with the suite's program of that name.
bool isAssociatedWith(const QString& extension, const QString& program);

/// When the options ask for it, says at start-up that the program's documents open with another
/// program, or with none, and offers the association tool.
void checkFileAssociationAtStart(bool asked, const QString& extension, const QString& program);

} // namespace quimbel
