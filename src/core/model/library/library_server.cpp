/*
 * Builds addresses on the library server from a setting or the default site, and stores complete
 * downloads in a folder of the user's cache. Callers pass a path beginning with "/" and get back a
 * local file path or an error text.
 */
#include "core/model/library/library_server.h"

#include "core/foundation/desktop/help.h"
#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/error.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/text/translate.h"

#include <QDir>
#include <QFile>

namespace quimbel {

QString libraryServer()
{
    QString server = TCAOIniFile(CheminCommunIni()).ReadString("Web", "librairie");
    if (server.isEmpty())
        server = publisherWebSite();
    // Paths are appended with their own leading "/", so a base ending in "/" would otherwise
    // double it.
    while (server.endsWith('/'))
        server.chop(1);
    return server;
}

QUrl libraryServerAddress(const QString& path)
{
    return QUrl(libraryServer() + path);
}

QString privateDownloadFolder()
{
    const QString folder = DossierSpecialSuite(SpecialFolder::Cache) + "telechargements/";
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

QString downloadToPrivateFolder(const DownloadRequest& request, const QString& fileName,
                                QString& error, const DownloadWatch& watch)
{
    const DownloadResult result = download(request, watch);
    if (!result.ok()) {
        error = result.error;
        return {};
    }
    // The name is joined as it stands, so the caller must pass a bare file name.
    const QString path = privateDownloadFolder() + fileName;
    try {
        writeFileAtomically(path, result.body);
    } catch (const Error& failure) {
        // The text is set only on failure and left untouched on success, so callers test the
        // returned path instead.
        error = QString::fromStdString(failure.what());
        return {};
    }
    return path;
}

} // namespace quimbel
