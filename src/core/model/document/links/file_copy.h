#pragma once

#include <QStringList>

namespace quimbel {

/// Copies the files into the folder and tells the journal. A file of the same name already there
/// is kept, and reported; a copy that fails is a warning.
void CopierFichiers(const QStringList& files, const QString& folder);

} // namespace quimbel
