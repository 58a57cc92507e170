#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The maker's library archive, and how it replaces the library folders without ever leaving the
// library half gone: it is checked, extracted beside the library, then swapped in.

namespace quimbel {

/// The library folders that the maker's archive brings, below the library root: D1, D2, D3.
QStringList fixedLibraryFolders();

struct ArchiveCheck {
    QString error;       ///< Empty when the archive may be installed.
    QStringList entries; ///< Their names, folders included, in the archive's order.

    bool ok() const { return error.isEmpty(); }
};

/// Whether the bytes are a ZIP archive that holds every fixed folder, with no entry that could
/// be written outside a folder.
ArchiveCheck checkLibraryArchive(const QByteArray& bytes);

/// Replaces the fixed folders below `root` by the archive's. The archive is extracted into a
/// folder beside them first; the old folders are moved aside, the new ones moved in, and the old
/// ones deleted only once all are in place. A failure puts the old folders back and is an Error;
/// nothing else below the root is touched. `removed` and `installed` name the folders as they
/// are dealt with, for the journal.
struct LibrarySwapReport {
    QStringList removed;
    QStringList installed;
    QStringList leftOut; ///< Top-level entries of the archive that are not fixed folders.
};
LibrarySwapReport installLibraryArchive(const QByteArray& bytes, const QString& root);

/// Undoes a replacement that a dying machine cut short, which leaves the library as it was, and
/// removes the folders that it left below `root`. Each replacement does it first.
void recoverLibrarySwap(const QString& root);

} // namespace quimbel
