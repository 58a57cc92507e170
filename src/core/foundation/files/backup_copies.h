#pragma once

#include <QString>

namespace quimbel {

/// Makes room for a new backup of a document: "plan-0-kvs.bak" becomes "plan-1-kvs.bak", and so on
/// up to `count`. The copies lie in `backupFolder` when `useFolder` is set and it exists, else
/// beside the document. Returns the path of copy 0, for the caller to write.
QString SauvegarderCopiesBak(const QString& document, const QString& suffix,
                             const QString& backupFolder, int count, bool useFolder);

} // namespace quimbel
