/*
 * Reads the server's list of symbol packages and installs the chosen ones in turn. For each choice
 * the file name is checked, the archive is downloaded into the private folder, the package's
 * folder number is mapped to a configured folder and the archive is extracted there. A problem met
 * at one of these steps is journalled and ends that package only, so the loop goes on to the next.
 */
#include "core/model/library/symbol_packages.h"

#include "core/formats/workbook/zipped/zip_archive.h"
#include "core/formats/zip/zip_files.h"
#include "core/foundation/error.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/style/font.h"
#include "core/foundation/text/translate.h"
#include "core/model/library/library_server.h"

#include <QFile>
#include <QFileInfo>

namespace quimbel {

namespace {

// Besides being displayable, this value fails the later checks: it does not end in ".zip" and is
// not a number from 1 to 4, so a package lacking its file or folder key is not installed.
const char* const missingValue = "Erreur";

std::optional<QString> targetFolder(const QString& number, const PackageInstallSettings& settings)
{
    // The text must match exactly: "2" has index 1 and selects folders[1], while "02" or "5"
    // selects nothing.
    static const QStringList numbers = {"1", "2", "3", "4"};
    const qsizetype index = numbers.indexOf(number);
    if (index < 0)
        return std::nullopt;
    return settings.folders[std::size_t(index)];
}

void warnOfFolder(const QString& number)
{
    JournalAvertissement(true, {tr("Dossier d'installation non valide: ") + number});
    journal().Texte(QStringList{tr("La colonne Dossier doit contenir un chiffre de 1 à 4,"),
                                tr("correspondant aux dossiers symboles 1 à 4."),
                                tr("( Voir Option / Onglet Dossier / Symbole: Dossier 1 à 4 )")});
}

// Takes the names from the archive's entries and not from the disk, so the list means "installed"
// only once extraction has succeeded.
QStringList extractedNames(const ZipReader& archive)
{
    QStringList names;
    for (const ZipEntryInfo& entry : archive.entries())
        names << NomEntreeZip(entry.utf8, entry.storedName);
    return names;
}

void extractPackage(const SymbolPackage& package, const QString& archivePath, const QString& folder)
{
    journal().Texte(tr("Extraction du fichier ZIP: ") + archivePath);
    journal().Texte(tr("Dossier d'extraction: ") + folder);
    try {
        QFile file(archivePath);
        // Thrown so that an unreadable file ends in the same handler as a failed extraction; the
        // handler keeps the error from leaving this function and stopping the remaining packages.
        if (!file.open(QIODevice::ReadOnly))
            throw Error(tr("Lecture du fichier impossible: %1").arg(archivePath));
        const ZipReader archive(file.readAll());
        extractZip(archive, folder, tr("Extraction des symboles en cours"));
        const QStringList names = extractedNames(archive);
        journal().Texte(tr("Extraction du fichier ZIP: OK"));
        journal().Texte(tr("Liste des symboles installés ( %1 ): ").arg(names.size()), clBlack,
                        fsBold);
        journal().Texte(names);
        journal().Texte(package.file + tr(": Lot installé avec succès"), clGreen, fsBold);
    } catch (const Error& failure) {
        journal().Texte(tr("Erreur lors de la décompression: ") + archivePath);
        JournalErreurFatale(
            true, {tr("Erreur lors de la décompression"), QString::fromStdString(failure.what())});
    }
}

void installPackage(const PackageChoice& choice, const PackageInstallSettings& settings,
                    const DownloadWatch& watch)
{
    const SymbolPackage& package = choice.package;
    journal().SousTitre(tr("Installation du lot de symbole"),
                        QString("%1 - %2 ( %3 )").arg(choice.row).arg(package.file, package.date));
    // The name comes from the downloaded list and goes into both the address and the local path,
    // so it is checked before either is built.
    if (!isBarePackageFileName(package.file)) {
        JournalErreurFatale(true, {tr("Nom de fichier refusé"), package.file});
        return;
    }
    const QUrl address = packageAddress(package.file);
    QString error;
    const QString local = downloadToPrivateFolder(
        {address, settings.proxy, settings.stallTimeoutMs}, package.file, error, watch);
    // An empty path is the failure signal; `error` then holds the reason.
    if (local.isEmpty()) {
        JournalErreurFatale(true, {tr("Fichier non trouvé"), address.toString(), error});
        journal().Texte(address.toString() + tr(": Echec du téléchargement"), clRed);
        return;
    }
    journal().Texte(tr("Fichier à télécharger: ") + address.toString());
    journal().Texte(tr("Téléchargement: OK"));
    journal().Texte(tr("Fichier enregistré sous: ") + local);

    // The number is resolved only after the download, so a package with an invalid one leaves its
    // archive in the private folder without extracting it.
    const std::optional<QString> folder = targetFolder(package.folder, settings);
    if (!folder) {
        warnOfFolder(package.folder);
        return;
    }
    extractPackage(package, local, *folder);
}

} // namespace

QUrl packageListAddress()
{
    return libraryServerAddress(QString("/download/lot/") + packageListName);
}

QUrl packageAddress(const QString& file)
{
    QUrl address = libraryServerAddress("/download/lot/");
    // The name is added through setPath() and not parsed as part of an address, so a "#" or "?" in
    // it stays in the path: "a#1.zip" does not become "a" with a fragment.
    address.setPath(address.path() + file);
    return address;
}

bool isBarePackageFileName(const QString& file)
{
    static const QString forbidden = "/\\:";
    // More than four characters are needed so that something precedes ".zip". The leading dot
    // rules out hidden names and those starting with "..", and the suffix may be in either case.
    if (file.size() <= 4 || !file.endsWith(".zip", Qt::CaseInsensitive) || file.startsWith('.'))
        return false;
    for (const QChar character : file) {
        // Separators would lead to another folder and ":" could name a drive; codes below the
        // space are control characters. "sub/a.zip" is refused here.
        if (forbidden.contains(character) || character.unicode() < ' ')
            return false;
    }
    return true;
}

std::vector<SymbolPackage> readPackageList(const QString& path)
{
    const TCAOIniFile list(path);
    std::vector<SymbolPackage> packages;
    // Each identifier listed in "liste_lot" is also the name of a section holding that package's
    // fields.
    for (const QString& identifier : list.ReadSection("liste_lot")) {
        packages.push_back({identifier, list.ReadString(identifier, "file", missingValue),
                            list.ReadString(identifier, "dir", missingValue),
                            list.ReadString(identifier, "date_FR", missingValue),
                            list.ReadString(identifier, "descrip", missingValue)});
    }
    return packages;
}

std::optional<std::vector<SymbolPackage>> downloadPackageList(const ProxySettings& proxy,
                                                              int stallTimeoutMs)
{
    QString error;
    const QString path = downloadToPrivateFolder({packageListAddress(), proxy, stallTimeoutMs},
                                                 packageListName, error);
    // Only the absence of a list is passed on; the reason in `error` is not.
    if (path.isEmpty())
        return std::nullopt;
    return readPackageList(path);
}

void installPackages(const std::vector<PackageChoice>& chosen,
                     const PackageInstallSettings& settings, const DownloadWatch& watch)
{
    const QString caption = tr("Ajout de lot de symboles à la librairie");
    const QString button = tr("Installer les lots sélectionnés");
    journal().EffacerTout();
    JournalDebutOperation(caption);
    journal().SetEnTete(TSoft::ZV, button, caption);
    journal().SousTitre(tr("Installation automatique"), button);
    // Packages run one after another in the given order and share the same watch.
    for (const PackageChoice& choice : chosen)
        installPackage(choice, settings, watch);
    JournalBilan();
    journal().Terminer(false);
    journal().AfficherALaFin();
}

} // namespace quimbel
