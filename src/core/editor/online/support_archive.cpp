/*
 * Packs settings files for the support team into one zip. The .ini files of two folders are
 * listed, copied to a staging folder and blanked there, then zipped together with the working
 * file, which goes in as it is. Blanking touches the copies, so the user's own settings keep their
 * secrets.
 */
#include "core/editor/online/support_archive.h"

#include "core/formats/zip/zip_files.h"
#include "core/foundation/program/identity.h"
#include "core/foundation/settings/secret_blanking.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/text/translate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quimbel {

namespace {

QStringList iniFilesIn(const QString& folder)
{
    QStringList files;
    const QDir directory(folder);
    for (const QString& name : directory.entryList({"*.ini"}, QDir::Files, QDir::Name))
        files << directory.absoluteFilePath(name);
    return files;
}

/// Copies of the files, each in a folder of its own so that names may repeat, with their
/// secrets blanked.
QStringList blankedCopies(const QStringList& files)
{
    const QString staging = DossierZip() + "support/";
    // QFile::copy does not overwrite, so copies left by an earlier archive would make the new ones
    // fail.
    QDir(staging).removeRecursively();
    QStringList copies;
    for (qsizetype index = 0; index < files.size(); ++index) {
        // Two files both named `a.ini` become support/0/a.ini and support/1/a.ini.
        const QString folder = staging + QString::number(index) + '/';
        QDir().mkpath(folder);
        const QString copy = folder + QFileInfo(files[index]).fileName();
        // A file that cannot be copied is left out and the archive is made from the rest.
        if (!QFile::copy(files[index], copy))
            continue;
        blankSecretSettings(copy);
        copies << copy;
    }
    return copies;
}

} // namespace

QStringList supportSettingsFiles()
{
    QStringList files = iniFilesIn(DossierFichiersIni(SettingsFile::Options));
    for (const QString& file : iniFilesIn(DossierFichiersIni(SettingsFile::Suite))) {
        // The two folders may be the same one, which would otherwise list its files twice.
        if (!files.contains(file))
            files << file;
    }
    return files;
}

std::optional<QString> makeSupportArchive(const QString& workingFile)
{
    QStringList files = blankedCopies(supportSettingsFiles());
    if (!workingFile.isEmpty() && QFileInfo::exists(workingFile))
        files << workingFile;
    const QString name = NomLogiciel() + "_" + tr("Personnalisation") + ".zip";
    QString archive;
    if (!ZipperListeFichiers(name, files, archive))
        return std::nullopt;
    return archive;
}

} // namespace quimbel
