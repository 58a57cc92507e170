#pragma once

#include <QStringList>

namespace quimbel {

/// What becomes of a file of the same name that is already in the folder.
enum class ExistingFile {
    Keep,
    AskIfOther, ///< Replaced when the user says so, unless it is the same file or holds the same.
};

/// Copies the files into the folder and tells the journal. A file of the same name already there
/// is kept, and reported, unless `existing` lets it be replaced; a copy that fails is a warning.
void CopierFichiers(const QStringList& files, const QString& folder,
                    ExistingFile existing = ExistingFile::Keep);

} // namespace quimbel
