#include "core/model/library/library_archive.h"

#include "core/formats/workbook/zipped/zip_archive.h"
#include "core/formats/zip/zip_files.h"
#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>

namespace quimbel {

namespace {

// A swap in progress keeps the old folders in an "aside" folder, with a record of the folders
// that it moves; once every new folder is in, that folder is renamed as replaced. A swap cut
// short by a kill is thus found, and undone, by the next one.
constexpr QStringView stagingPrefix = u".sym_nouvelle-";
constexpr QStringView asidePrefix = u".sym_ancienne-";
constexpr QStringView replacedPrefix = u".sym_remplacee-";
constexpr QStringView swapRecordName = u"echange";
constexpr QStringView recordSeparator = u"/";

/// What the aside folder's record says of the swap.
struct SwapRecord {
    QString staging;      ///< The folder's name, below the root.
    QStringList existing; ///< Moved aside first,
    QStringList incoming; ///< then moved in from the staging folder.
};

void writeSwapRecord(const QDir& aside, const SwapRecord& record)
{
    QFile file(aside.filePath(swapRecordName.toString()));
    const QString sep = recordSeparator.toString();
    const QString text =
        record.staging + '\n' + record.existing.join(sep) + '\n' + record.incoming.join(sep) + '\n';
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.flush())
        throw Error(tr("Ce dossier est en lecture seule: %1").arg(aside.path()));
}

/// Null when the swap had not begun moving folders.
std::optional<SwapRecord> readSwapRecord(const QDir& aside)
{
    QFile file(aside.filePath(swapRecordName.toString()));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    if (lines.size() < 4)
        return std::nullopt; // Cut short as it was written: nothing moved yet.
    const QString sep = recordSeparator.toString();
    return SwapRecord{lines[0], lines[1].split(sep, Qt::SkipEmptyParts),
                      lines[2].split(sep, Qt::SkipEmptyParts)};
}

/// Puts the library back as it was before a swap cut short: the new folders, which lie in it
/// only once every old one is aside, go back to the staging folder, then the old ones return.
/// Each step is a rename, so that a kill here too leaves something that the next call undoes.
/// Tells whether every old folder is back.
bool undoSwap(const QDir& library, const QDir& aside, const SwapRecord& record)
{
    const bool allAside = std::ranges::all_of(
        record.existing, [&](const QString& name) { return aside.exists(name); });
    if (allAside) {
        library.mkpath(record.staging);
        const QDir staging(library.filePath(record.staging));
        for (const QString& name : record.incoming) {
            if (library.exists(name) && !staging.exists(name))
                QDir().rename(library.filePath(name), staging.filePath(name));
        }
    }
    for (const QString& name : record.existing) {
        if (aside.exists(name) && !library.exists(name))
            QDir().rename(aside.filePath(name), library.filePath(name));
    }
    return std::ranges::none_of(record.existing,
                                [&](const QString& name) { return aside.exists(name); });
}

QStringList swapFolders(const QDir& library, QStringView prefix)
{
    return library.entryList({prefix.toString() + u'*'},
                             QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
}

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

/// Every new folder is in: the old ones are only left to delete, which a kill may cut short.
void markReplaced(const QDir& library, QTemporaryDir& aside)
{
    const QString name = QFileInfo(aside.path()).fileName().mid(asidePrefix.size());
    const QString replaced = library.filePath(replacedPrefix.toString() + name);
    if (QDir().rename(aside.path(), replaced)) {
        aside.setAutoRemove(false);
        QDir(replaced).removeRecursively();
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

void recoverLibrarySwap(const QString& root)
{
    const QDir library(root);
    if (!library.exists())
        return;
    // A swap that could not be undone keeps its folders: they hold the only old copy.
    QStringList kept;
    for (const QString& name : swapFolders(library, asidePrefix)) {
        const QDir aside(library.filePath(name));
        const std::optional<SwapRecord> record = readSwapRecord(aside);
        if (record && !undoSwap(library, aside, *record))
            kept << name << record->staging;
    }
    for (const QStringView prefix : {asidePrefix, replacedPrefix, stagingPrefix}) {
        for (const QString& name : swapFolders(library, prefix)) {
            if (!kept.contains(name))
                QDir(library.filePath(name)).removeRecursively();
        }
    }
}

LibrarySwapReport installLibraryArchive(const QByteArray& bytes, const QString& root)
{
    QDir().mkpath(root);
    recoverLibrarySwap(root);
    const QDir library(root);
    QTemporaryDir staging(library.filePath(stagingPrefix.toString() + "XXXXXX"));
    QTemporaryDir aside(library.filePath(asidePrefix.toString() + "XXXXXX"));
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
    writeSwapRecord(old, {QFileInfo(staging.path()).fileName(), existing, incoming});
    moveFolders(existing, library, old);
    try {
        moveFolders(incoming, fresh, library);
    } catch (const Error&) {
        moveFolders(existing, old, library);
        throw;
    }
    markReplaced(library, aside);
    report.removed = existing;
    report.installed = incoming;
    return report;
}

} // namespace quimbel
