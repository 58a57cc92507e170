/*
 * Copies, moves and deletes files, singly or as a batch described by the public fields of
 * `TShFileOP`. `Execute` settles whether the destination is a folder, then gives each source to
 * `apply`, which deletes it or passes it to `transfer`. `transfer` and `transferFolder` call each
 * other to go down a tree. A false result ends the batch and leaves the files already handled as
 * they are, whereas a refusal is noted in `aborted_` and counts as success.
 */
#include "core/foundation/files/file_operations.h"

#include "core/foundation/files/file_names.h"
#include "core/foundation/files/named_file.h"
#include "core/foundation/files/path_resolver.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/interaction/progress.h"
#include "core/foundation/text/translate.h"

#include <QDateTime>
#include <QDir>
#include <QSaveFile>

#include <filesystem>
#include <optional>
#include <system_error>

namespace quimbel {
namespace {

QString freePathLike(const QString& path)
{
    // When "plan.kvs" is taken, "plan (2).kvs" is tried, then "plan (3).kvs", until a path is
    // free.
    QString candidate = path;
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate =
            QString("%1 (%2)%3").arg(SansExtension(path), QString::number(n), extensionOf(path));
    return candidate;
}

bool deletePath(const QString& path, bool toTrash)
{
    if (toTrash)
        return QFile::moveToTrash(path);
    // `QFile::remove` doesn't delete a folder, which is then left to `SupprimerDossier`; that one
    // gives false for a file that resisted.
    return QFile::remove(path) || SupprimerDossier(path);
}

} // namespace

bool copyFileOver(const QString& source, const QString& target)
{
    constexpr qint64 blockSize = 1 << 20;
    QFile input(source);
    QSaveFile output(target);
    // The pictures of a document are copied with it: a device among them is not a file to copy.
    if (!openNamedFile(input) || !output.open(QIODevice::WriteOnly))
        return false;
    while (!input.atEnd()) {
        const QByteArray block = input.read(blockSize);
        if (input.error() != QFile::NoError || output.write(block) != block.size())
            return false;
    }
    // Bytes still in the buffer would be written after the date is set and change it again, so
    // they go out first.
    output.flush();
    output.setFileTime(input.fileTime(QFile::FileModificationTime), QFile::FileModificationTime);
    return output.commit();
}

bool moveFileOver(const QString& source, const QString& target)
{
    std::error_code failure;
    std::filesystem::rename(std::filesystem::path(source.toStdU16String()),
                            std::filesystem::path(target.toStdU16String()), failure);
    return !failure;
}

void CreerDossierSiAbsent(const QString& folder)
{
    if (!folder.isEmpty())
        QDir().mkpath(folder);
}

bool SupprimerDossier(const QString& folder)
{
    const QFileInfo info(EnleverAntiSlashFinal(folder));
    if (!info.isDir())
        return false;
    // Only the link itself is removed, because going through it would empty the folder to which it
    // points.
    return info.isSymLink() ? QFile::remove(info.filePath()) : QDir(folder).removeRecursively();
}

bool TShFileOP::Execute()
{
    aborted_ = false;
    QStringList sources = FilesList;
    sources.removeAll(QString());
    if (!KeepFilesList)
        FilesList.clear();
    if (sources.isEmpty())
        return true;

    const bool takesFolder = Operation == TShOp::shCopy || Operation == TShOp::shMove;
    const bool exists = QFileInfo(Destination).isDir();
    // Several sources, or a final "/", mean a folder even before it exists. A rename takes the
    // destination as the new path as it stands.
    const bool intoFolder =
        takesFolder && (exists || sources.size() > 1 || Destination.endsWith(u'/'));
    if (intoFolder && !exists) {
        if (!Options.shNoConfirmMkDir &&
            !agrees(tr("%1\r\rCe dossier n'existe pas. Le créer ?").arg(Destination)))
            return true;
        CreerDossierSiAbsent(Destination);
    }

    std::optional<Progress> progress;
    if (!Options.shSilent && sources.size() > 1)
        progress.emplace(Title, int(sources.size()));
    for (const QString& source : sources) {
        if (progress && !Options.shSimpleProgress)
            progress->SetTextAction(fileNameOf(source));
        if (!apply(source, intoFolder)) {
            if (!Options.shSilent)
                AfficherMessage(tr("L'opération a échoué sur ce fichier: \r%1").arg(source));
            return false;
        }
        if (progress)
            progress->Inc();
    }
    return true;
}

bool TShFileOP::agrees(const QString& question)
{
    const bool agreed = Options.shNoConfirmation || confirm(question);
    // One refusal marks the whole operation, even if the user agrees to later questions.
    aborted_ |= !agreed;
    return agreed;
}

bool TShFileOP::apply(const QString& source, bool intoFolder)
{
    if (Options.shFilesOnly && QFileInfo(source).isDir())
        return true;
    if (Operation == TShOp::shDelete) {
        return !agrees(tr("%1\r\rSupprimer ce fichier ?").arg(source)) ||
               deletePath(source, Options.shAllowUndo);
    }
    if (Destination.isEmpty())
        return false;
    const QString name = fileNameOf(EnleverAntiSlashFinal(source));
    return transfer(source, intoFolder ? AjouterSeparateurChemin(Destination) + name : Destination);
}

bool TShFileOP::transfer(const QString& source, QString target)
{
    // Coming before the test for the same file, this lets a file be copied into its own folder
    // under a free name instead of failing.
    if (Options.shRenameOnCollision)
        target = freePathLike(target);
    if (isSameFile(source, target))
        return false;
    const bool moving = Operation != TShOp::shCopy;
    // A rename can fail, for instance between two file systems; the move then goes on as a copy
    // followed by a deletion.
    if (moving && !QFileInfo::exists(target) && QDir().rename(source, target))
        return true;
    if (QFileInfo(source).isDir())
        return transferFolder(source, target);

    if (QFileInfo::exists(target) &&
        !agrees(tr("%1\r\rCe fichier existe déjà. Le remplacer ?").arg(target)))
        return true;
    // The source is deleted only once its copy is complete.
    return copyFileOver(source, target) && (!moving || QFile::remove(source));
}

bool TShFileOP::transferFolder(const QString& source, const QString& target)
{
    const QDir from(source);
    const QDir to(target);
    // A folder can't go inside itself, as its copy would become part of what is being copied. The
    // added "/" keeps "plan2" from passing for a folder inside "plan".
    if (to.absolutePath().startsWith(from.absolutePath() + u'/') || !QDir().mkpath(target))
        return false;
    for (const QString& name :
         from.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (!transfer(from.filePath(name), to.filePath(name)))
            return false;
    }
    if (Operation != TShOp::shCopy)
        QDir().rmdir(source); // Stays if the user kept a file in it.
    return true;
}

} // namespace quimbel
