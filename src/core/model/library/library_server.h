#pragma once

#include "core/formats/online/https_download.h"

#include <QString>
#include <QUrl>

// Where the maker publishes its library, and where its files land here.

namespace quimbel {

/// The library server's base address: setting [Web] "librairie", by default the maker's site.
QString libraryServer();
/// A path of the library server, such as "/download/lib_electrotech.zip".
QUrl libraryServerAddress(const QString& path);

/// A folder that only this user may read, where downloads land before anything uses them.
/// Created when missing; ends with "/".
QString privateDownloadFolder();

/// Downloads into the private folder under `fileName`, only once the whole answer has come; a
/// failed download writes nothing. The path, or empty with the reason in `error`.
QString downloadToPrivateFolder(const DownloadRequest& request, const QString& fileName,
                                QString& error, const DownloadWatch& watch = {});

} // namespace quimbel
