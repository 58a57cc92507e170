#pragma once

#include <QStringList>

namespace quimbel {

/// Copies a file with its date. The target is replaced at once, or stays as it was.
bool copyFileOver(const QString& source, const QString& target);
/// Renames a file over another, which is replaced at once, or stays as it was.
bool moveFileOver(const QString& source, const QString& target);
void CreerDossierSiAbsent(const QString& folder);
/// Deletes a folder and all that it holds, for good. False when it is missing or resists.
bool SupprimerDossier(const QString& folder);

enum class TShOp { shCopy, shDelete, shMove, shRename };

struct TShFlags {
    bool shAllowUndo = true; ///< What is deleted goes to the trash.
    bool shFilesOnly = false;
    bool shNoConfirmation = false; ///< Of deleting and of overwriting.
    bool shNoConfirmMkDir = false;
    bool shRenameOnCollision = false;
    bool shSilent = false;         ///< No progress, no message on failure.
    bool shSimpleProgress = false; ///< Progress without the file names.
};

/// Copies, moves, renames or deletes files as a file manager would, with its questions.
class TShFileOP {
public:
    TShOp Operation = TShOp::shCopy;
    QStringList FilesList;
    QString Destination; ///< A folder, or the new path of a single file.
    QString Title;
    TShFlags Options;
    bool KeepFilesList = false;

    /// False when a file could not be handled. One that the user declined is no failure.
    bool Execute();
    /// Whether the user declined part of the last operation.
    bool aborted() const { return aborted_; }

private:
    bool agrees(const QString& question);
    bool apply(const QString& source, bool intoFolder);
    bool transfer(const QString& source, QString target);
    bool transferFolder(const QString& source, const QString& target);

    bool aborted_ = false;
};

} // namespace quimbel
