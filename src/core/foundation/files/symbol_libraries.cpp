/*
 * Names, lists and dates the folders that hold symbol libraries. A library is recognised by its
 * prefix, which is dropped from the name shown. Listing looks each folder up through findPath, so
 * stored paths with another case or separator still work. A date comes from the library's settings
 * file when there is one, and from its folder otherwise.
 */
#include "core/foundation/files/symbol_libraries.h"

#include "core/foundation/files/file_names.h"
#include "core/foundation/files/path_resolver.h"
#include "core/foundation/line_format/syntax.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/text/date_text.h"
#include "core/foundation/text/translate.h"

#include <QDir>

namespace quimbel {
namespace {

constexpr QStringView libraryPrefix = u"sym_";
constexpr int defaultLibraryDay = 41564; // 17 October 2013

QStringList libraryContentLine(TSoft kind)
{
    using enum TSoft;
    if (QList{ZV, QH, PN_ZV, OX_ZV, PN_QH, OX_QH, MK}.contains(kind))
        return {tr("contenant des symboles.")};
    if (QList{HP, FDR, GS, K3D, VOIR}.contains(kind))
        return {tr("contenant des composants.")};
    return {};
}

} // namespace

std::optional<QString> NomLibrairieSym(const QString& folderName)
{
    if (!folderName.startsWith(libraryPrefix, Qt::CaseInsensitive))
        return std::nullopt;
    // What follows the prefix is kept whole, sub-folders included: "sym_a/b" gives "a/b".
    return EnleverAntiSlashFinal(folderName.sliced(libraryPrefix.size()));
}

std::optional<QString> NomLibrairieAffiche(const QString& root, const QString& folder)
{
    if (EstCheminReseau(folder)) {
        const qsizetype start = folder.lastIndexOf(libraryPrefix, Qt::CaseInsensitive);
        if (start < 0)
            return std::nullopt;
        // The slice starts with the prefix, so NomLibrairieSym has a value here.
        // "//srv/x/sym_moteurs" shows as "moteurs [Sur le réseau]".
        return *NomLibrairieSym(folder.sliced(start)) + " [" + tr("Sur le réseau") + u']';
    }
    // Changing separators keeps the length, so the root's size is also the right offset in the
    // original text below. The root must end with a separator: with "/lib", "/lib/sym_a" would
    // leave "/sym_a", which is not a library name.
    if (!nativePath(folder).startsWith(nativePath(root), Qt::CaseInsensitive))
        return std::nullopt;
    return NomLibrairieSym(folder.sliced(root.size()));
}

void AjouterSousDossiers(QStringList& list, const QString& folder)
{
    // findPath keeps the final separator, so names can be appended directly. A folder that is not
    // found adds nothing.
    const auto found = findPath(AjouterSeparateurChemin(folder));
    if (!found)
        return;
    for (const QString& name :
         QDir(*found).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        list << *found + name;
}

QStringList ListerSousDossiersSymboles(TSoft kind, std::array<bool, 4> used)
{
    // For these two kinds `used` is ignored and all four folders are listed.
    const bool takesAll = kind == TSoft::QH || kind == TSoft::PN_QH;
    QStringList folders;
    // Folders are numbered from 1, the flags from 0.
    for (int number = 1; number <= int(used.size()); ++number) {
        if (takesAll || used[number - 1])
            AjouterSousDossiers(folders, DossierSymbolesProgramme(kind, number));
    }
    return folders;
}

QStringList AfficherErreurDossierBibliotheque(const QString& folder, int errorCode, TSoft kind)
{
    QStringList lines = {tr("Dossier:")};
    for (const QString& part : DecouperTexte(nativePath(folder), u'/'))
        lines << part + u'/';
    // The content line adds nothing for a kind that has neither symbols nor components listed
    // above.
    return lines << tr("Accès impossible ou") << tr("absence de sous dossier")
                 << libraryContentLine(kind) << tr("Vérifier les options:") << tr("Onglet Dossier")
                 << tr("et relancer le logiciel.")
                 << tr("Code d'erreur: ") + QString::number(errorCode);
}

QDateTime DateDossier(const QString& folder)
{
    const QFileInfo info(resolvePath(folder));
    return info.exists() ? info.lastModified() : QDateTime::currentDateTime();
}

std::optional<QDateTime> DateVersionIniBibliotheque(const QString& root, const QString& name)
{
    const QString bare = EnleverAntiSlashFinal(name);
    // The settings file bears its folder's name: "sym_a" has "sym_a/sym_a.ini" below the root.
    const auto path = findPath(bare + u'/' + bare + ".ini", root);
    if (!path)
        return std::nullopt;
    // A file without this key still gives a date, the default one, so DateBibliotheque then
    // reports idINI and does not turn to the folder.
    return dateFromDayNumber(
        TCAOIniFile(*path).ReadInteger("version", "dateDT", defaultLibraryDay));
}

LibraryDate DateBibliotheque(const QString& root, const QString& name)
{
    if (const auto date = DateVersionIniBibliotheque(root, name))
        return {*date, TInfoDate::idINI};
    return {DateDossier(AjouterSeparateurChemin(root) + name), TInfoDate::idDOS};
}

} // namespace quimbel
