#include "core/model/library/library_archive.h"

#include "core/formats/workbook/zipped/zip_archive.h"
#include "core/formats/zip/zip_files.h"
#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>

namespace quimbel {

namespace {

QString topFolder(const QString& entry)
{
    return entry.section('/', 0, 0);
}

QString errorText(const std::exception& failure)
{
    return QString::fromStdString(failure.what());
}

/// Moves each folder of `names` from one parent to another; on a failure, moves back those
/// already moved and throws.
void moveFolders(const QStringList& names, const QDir& from, const QDir& to)
{
    QStringList moved;
    for (const QString& name : names) {
        if (!QDir().rename(from.filePath(name), to.filePath(name))) {
            for (const QString& back : moved)
                QDir().rename(to.filePath(back), from.filePath(back));
            throw Error(tr("Déplacement du dossier impossible: %1").arg(from.filePath(name)));
        }
        moved << name;
    }
}

} // namespace

QStringList fixedLibraryFolders()
{
    return {"sym_electrotech", "sym_electrotech1", "sym_armoire"};
}

ArchiveCheck checkLibraryArchive(const QByteArray& bytes)
{
    ArchiveCheck check;
    try {
        const ZipReader archive(bytes);
        QSet<QString> tops;
        for (const ZipEntryInfo& entry : archive.entries()) {
            const QString name = NomEntreeZip(entry.utf8, entry.storedName);
            if (!isSafeZipEntry(entry)) {
                check.error = tr("L'archive contient un nom de fichier refusé: %1").arg(name);
                return check;
            }
            check.entries << name;
            tops.insert(topFolder(name).toLower());
        }
        QStringList missing;
        for (const QString& folder : fixedLibraryFolders()) {
            if (!tops.contains(folder))
                missing << folder;
        }
        if (!missing.isEmpty()) {
            check.error = tr("L'archive ne contient pas les dossiers de la librairie: %1")
                              .arg(missing.join(", "));
        }
    } catch (const Error& failure) {
        check.error = tr("Le fichier n'est pas une archive ZIP valide: %1").arg(errorText(failure));
    }
    return check;
}

LibrarySwapReport installLibraryArchive(const QByteArray& bytes, const QString& root)
{
    QDir().mkpath(root);
    const QDir library(root);
    QTemporaryDir staging(library.filePath(".sym_nouvelle-XXXXXX"));
    QTemporaryDir aside(library.filePath(".sym_ancienne-XXXXXX"));
    if (!staging.isValid() || !aside.isValid())
        throw Error(tr("Ce dossier est en lecture seule: %1").arg(root));

    extractZip(ZipReader(bytes), staging.path(), tr("Extraction des symboles en cours"));

    LibrarySwapReport report;
    const QDir fresh(staging.path());
    for (const QString& name :
         fresh.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (!fixedLibraryFolders().contains(name, Qt::CaseInsensitive))
            report.leftOut << name;
    }
    QStringList incoming;
    for (const QString& name : fixedLibraryFolders()) {
        const QStringList found = fresh.entryList({name}, QDir::Dirs | QDir::NoDotAndDotDot);
        incoming << (found.isEmpty() ? name : found.first());
    }
    QStringList existing;
    for (const QString& name : fixedLibraryFolders()) {
        if (library.exists(name))
            existing << name;
    }

    const QDir old(aside.path());
    moveFolders(existing, library, old);
    try {
        moveFolders(incoming, fresh, library);
    } catch (const Error&) {
        moveFolders(existing, old, library);
        throw;
    }
    report.removed = existing;
    report.installed = incoming;
    return report;
}

} // namespace quimbel
