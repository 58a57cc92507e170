#pragma once

#include "core/formats/online/https_download.h"

#include <QStringList>

#include <array>
#include <functional>

// Replacing the library folders D1, D2 and D3 by the maker's archive, with a journal of each step.

namespace quimbel {

enum class UpdateStep { Download, Removal, Installation };
enum class StepState { Running, Done, Failed };

/// "1 - Téléchargement des nouvelles librairies" and the two others.
QString libraryStepTitle(UpdateStep step);

struct LibraryUpdateSettings {
    QString root;                   ///< Below which the archive's folders go; ends with "/".
    std::array<QString, 3> folders; ///< D1-D3 as configured, whose rights are checked first.
    QString localArchive;           ///< The archive that the user picked; empty: from the server.
    QString localCaption;           ///< What the journal calls such an archive.
    ProxySettings proxy;
    bool listNames = false; ///< Journals every extracted name.
    int stallTimeoutMs = 30000;
};

struct LibraryUpdateWatch {
    /// A step starts or ends, with the label's text.
    std::function<void(UpdateStep step, StepState state, const QString& text)> step;
    DownloadWatch download;
};

struct LibraryUpdateResult {
    bool ok = false;
    int entryCount = 0;    ///< Of the archive, folders included.
    QStringList extracted; ///< The names of its entries.
    QString downloaded;    ///< Where the server's archive was kept.
};

/// The server's archive of the library.
QUrl libraryArchiveAddress();
inline constexpr const char* libraryArchiveName = "lib_electrotech.zip";

/// Runs the update and journals it, ending with the summary. A failure leaves the library as it
/// was.
LibraryUpdateResult updateLibrary(const LibraryUpdateSettings& settings,
                                  const LibraryUpdateWatch& watch = {});

} // namespace quimbel
