#pragma once

#include <QString>

namespace quimbel {

/// The libraries, models and examples as shipped; laid out as the user's data folder is.
QString shippedDocumentsFolder();

/// Gives the user each shipped document once: a file that they changed is kept, one that they
/// deleted does not come back, and those that a new version brings are added.
void installShippedDocuments();

/// Puts back what is missing from a sub-folder that the programs cannot do without.
void restoreShippedFolder(const QString& subFolder);

} // namespace quimbel
