#include "core/foundation/error.h"
#include "core/model/library/library_archive.h"
#include "feeds/feeds.h"

#include <QDirIterator>
#include <QTemporaryDir>

namespace quimbel::fuzz {

namespace {

/// Every file and folder below the folder's parent that is not below the folder itself.
QStringList strayEntries(const QString& folder)
{
    const QString inside = QDir(folder).canonicalPath() + '/';
    QStringList strays;
    QDirIterator entries(QFileInfo(folder).path(),
                         QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = QFileInfo(entries.next()).canonicalFilePath();
        if (!path.startsWith(inside) && path + '/' != inside)
            strays << path;
    }
    return strays;
}

} // namespace

void feedLibraryArchive(const QByteArray& bytes)
{
    if (!checkLibraryArchive(bytes).ok())
        return;
    // The library sits alone in a folder of its own, so that whatever lands beside it is seen.
    const QTemporaryDir scratch;
    const QString library = scratch.filePath("library");
    QDir().mkpath(library);
    try {
        installLibraryArchive(bytes, library);
    } catch (const Error&) {
    }
    if (!strayEntries(library).isEmpty())
        qFatal("A library archive wrote outside the library");
}

} // namespace quimbel::fuzz
