/*
 * Reads a whole file into memory with a bound on its size, after checking that the path leads to a
 * regular file.
 */
#include "core/foundation/files/named_file.h"

#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"

#include <QFile>
#include <QFileInfo>

namespace quimbel {

bool isRegularFile(const QString& path)
{
    return QFileInfo(path).isFile();
}

bool openNamedFile(QFile& file)
{
    // Opening a pipe for reading waits for a writer: the type is checked first.
    return isRegularFile(file.fileName()) && file.open(QIODevice::ReadOnly);
}

QByteArray readNamedFile(const QString& path, qint64 limit)
{
    QFile file(path);
    if (!openNamedFile(file))
        throw Error(tr("Fichier introuvable: %1").arg(path));
    constexpr qint64 bytesPerMegabyte = 1 << 20;
    // The announced size is tested before reading, so that a file too large is refused without
    // loading it. The message gives whole megabytes: the default limit shows as 512.
    if (file.size() > limit) {
        throw Error(tr("Le fichier \"%1\" dépasse la taille admise (%2 Mo).")
                        .arg(path)
                        .arg(limit / bytesPerMegabyte));
    }
    // One byte beyond the limit is enough to tell a file that is too long from one that fits
    // exactly: with a limit of 10, 11 bytes mean refusal.
    QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFile::NoError)
        throw Error(tr("Impossible de lire le fichier \"%1\". %2").arg(path, file.errorString()));
    if (bytes.size() > limit) // It grew while it was being read.
        throw Error(tr("Le fichier \"%1\" dépasse la taille admise (%2 Mo).")
                        .arg(path)
                        .arg(limit / bytesPerMegabyte));
    return bytes;
}

} // namespace quimbel
