/*
 * Copies the shipped documents into the user's own folder and remembers, in a file there named
 * .installed, which ones were handed over. Both public routines walk the shipped tree and share
 * one copying step, which leaves existing files alone. Installing consults and extends the record;
 * restoring ignores it, so files that the user deleted come back.
 */
#include "core/foundation/desktop/shipped_data.h"

#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"

#include <QDir>
#include <QDirIterator>
#include <QSet>

namespace quimbel {
namespace {

/// Paths relative to the shipped documents folder.
QStringList shippedFilesIn(const QString& subFolder)
{
    const QDir root(shippedDocumentsFolder());
    QStringList files;
    QDirIterator entries(root.filePath(subFolder), QDir::Files, QDirIterator::Subdirectories);
    while (entries.hasNext())
        files << root.relativeFilePath(entries.next());
    return files;
}

// A file already present counts as a success, so it is recorded without being overwritten.
bool copyUnlessPresent(const QString& file)
{
    const QString target = DossierDocumentsPublicsSuite() + file;
    if (QFileInfo::exists(target))
        return true;
    // A copy takes on the permissions of its source, which may be read-only, so the owner is given
    // the right to write.
    return QDir().mkpath(folderOf(target)) &&
           QFile::copy(shippedDocumentsFolder() + file, target) &&
           QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner);
}

} // namespace

QString shippedDocumentsFolder()
{
    return shippedDataFolder() + "documents/";
}

void installShippedDocuments()
{
    const QString destination = DossierDocumentsPublicsSuite();
    QDir().mkpath(destination);

    // One line for each file that was handed over.
    QFile record(destination + ".installed");
    // A record that cannot be written is still read, so that what it lists is not copied again.
    if (!record.open(QIODevice::ReadWrite))
        record.open(QIODevice::ReadOnly);
    const QStringList lines =
        record.isOpen() ? QString::fromUtf8(record.readAll()).split(u'\n') : QStringList();
    const QSet<QString> installed(lines.begin(), lines.end());

    for (const QString& file : shippedFilesIn({})) {
        if (installed.contains(file))
            continue;
        if (!copyUnlessPresent(file)) {
            AfficherMessage(tr("Les bibliothèques et les modèles n'ont pas pu être copiés dans ce "
                               "dossier: \r%1")
                                .arg(destination));
            return;
        }
        // Reading left the position at the end, so this appends. Each file is noted only after its
        // copy, and after a failure the rest is tried at the next call.
        if (record.isWritable())
            record.write(file.toUtf8() + '\n');
    }
}

void restoreShippedFolder(const QString& subFolder)
{
    for (const QString& file : shippedFilesIn(subFolder))
        copyUnlessPresent(file);
}

} // namespace quimbel
